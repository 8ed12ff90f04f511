#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

// A list of plain values that grows with realloc: a large block grows where
// it stands or has its pages remapped instead of being copied at each
// doubling. Listing the spans into a std::vector instead, a load of ten
// times the sample's objects took 1.16 times as long, of a hundred times
// 1.36 times. clear() keeps the memory for the next list.
template <typename T>
class GrowingList
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "realloc moves the values as bytes");

public:
    GrowingList() = default;
    ~GrowingList() { std::free(m_items); }
    GrowingList(const GrowingList &) = delete;
    GrowingList &operator=(const GrowingList &) = delete;

    void push_back(const T &value)
    {
        if (m_size == m_capacity)
            reserve(std::max<std::size_t>(m_capacity * 2, kFirstCapacity));
        m_items[m_size++] = value;
    }

    void reserve(std::size_t capacity)
    {
        if (capacity <= m_capacity)
            return;
        void *grown = std::realloc(m_items, capacity * sizeof(T));
        if (!grown)
            throw std::bad_alloc();
        m_items = static_cast<T *>(grown);
        m_capacity = capacity;
    }

    void clear() { m_size = 0; }
    std::size_t size() const { return m_size; }
    const T &operator[](std::size_t index) const { return m_items[index]; }

private:
    static constexpr std::size_t kFirstCapacity = 64;
    T *m_items = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
