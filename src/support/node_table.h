#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A table from the nodes of a DOM to values in one block (open addressing,
// linear probing, at most three quarters full). With std::unordered_map in
// its place, a load of the sample and of ten times its objects took 1.06 and
// 1.07 times as long, setting every FONTCOLOR 1.07 and 1.12 times, a save
// 1.03 and 1.05 times; the first save after a load and the peak memory were
// the same.
template <typename Value>
class NodeTable
{
public:
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // Empties the table and makes room for `count` entries without growing.
    // The blocks stay, so that a table filled again takes no new memory.
    void clear(std::size_t count = 0)
    {
        m_nodes.assign(capacityFor(count), nullptr);
        m_values.resize(m_nodes.size());
        m_size = 0;
    }

    const Value *find(const void *node) const
    {
        if (m_nodes.empty())
            return nullptr;
        const std::size_t slot = slotOf(node);
        return m_nodes[slot] ? &m_values[slot].value : nullptr;
    }

    // The value of `node`, inserted as Value{} when the table has none.
    Value &operator[](const void *node)
    {
        if ((m_size + 1) * 4 > m_nodes.size() * 3)
            grow();
        const std::size_t slot = slotOf(node);
        if (!m_nodes[slot]) {
            m_nodes[slot] = node;
            m_values[slot].value = Value{};
            ++m_size;
        }
        return m_values[slot].value;
    }

    void remove(const void *node)
    {
        if (m_nodes.empty())
            return;
        std::size_t hole = slotOf(node);
        if (!m_nodes[hole])
            return;
        --m_size;
        // Entries after the hole move back into it unless that would put
        // them before their home slot, where a lookup would never find them.
        for (std::size_t next = (hole + 1) & mask(); m_nodes[next]; next = (next + 1) & mask()) {
            const std::size_t home = homeOf(m_nodes[next]);
            const bool staysPut = hole < next ? hole < home && home <= next : hole < home || home <= next;
            if (!staysPut) {
                m_nodes[hole] = m_nodes[next];
                m_values[hole] = m_values[next];
                hole = next;
            }
        }
        m_nodes[hole] = nullptr;
    }

    // Calls visit(node, value) for every entry, in the order of their hash.
    // Another table filled in this order must have room for them all from
    // the start (see clear()), or its slots fill in runs that every later
    // entry has to probe through.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (std::size_t slot = 0; slot < m_nodes.size(); ++slot)
            if (m_nodes[slot])
                visit(m_nodes[slot], m_values[slot].value);
    }

private:
    // At most three quarters full.
    static std::size_t capacityFor(std::size_t count) { return std::bit_ceil(std::max<std::size_t>(count * 4 / 3 + 1, 8)); }

    std::size_t mask() const { return m_nodes.size() - 1; }

    // Fibonacci hashing: the high bits of the product mix every bit of the
    // address, whose low three are always zero.
    std::size_t homeOf(const void *node) const
    {
        const std::uint64_t product = std::uint64_t(reinterpret_cast<std::uintptr_t>(node)) * 0x9E3779B97F4A7C15ull;
        return std::size_t(product >> (64 - std::countr_zero(m_nodes.size())));
    }

    // The slot that holds `node`, or the empty slot where it would go.
    std::size_t slotOf(const void *node) const
    {
        std::size_t slot = homeOf(node);
        while (m_nodes[slot] && m_nodes[slot] != node)
            slot = (slot + 1) & mask();
        return slot;
    }

    void grow()
    {
        NodeTable<Value> larger;
        larger.clear(m_size * 2 + 1);
        forEach([&](const void *node, const Value &value) { larger[node] = value; });
        *this = std::move(larger);
    }

    // Probing reads only the nodes, which take an eighth of the memory of
    // the spans they key: they stay in the processor's cache.
    std::vector<const void *> m_nodes; // a power of two in size, or empty; null marks a free slot
    // As many as the nodes; what a free slot holds means nothing. Wrapped,
    // so that a table of bools is not a vector of bits.
    struct Held
    {
        Value value;
    };
    std::vector<Held> m_values;
    std::size_t m_size = 0;
};
