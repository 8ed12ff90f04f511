#pragma once

// Makes the C library keep large blocks for reuse once they are freed,
// instead of giving each back to the system at once. Call it first thing in
// main().
//
// Every screen switch, render and save allocates and frees blocks of one to
// tens of megabytes (decoded pictures, the painted screen, the bytes of a
// save). By default glibc maps each such block afresh and unmaps it when
// freed, so every next one pays a page fault per 4 KiB page: on a virtual
// machine that cost more than decoding the pictures did (a switch between
// the sample's screens took a fifth less time with the blocks kept). The
// price is memory that stays with the process after a peak, up to the
// trim limit, which an editor holding pictures of that size can afford.
void KeepFreedMemoryForReuse();
