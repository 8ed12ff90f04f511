#pragma once

// Makes the C library keep large blocks for reuse once they are freed,
// instead of giving each back to the system at once. Call it first thing in
// main().
//
// Every screen switch, render and save allocates and frees blocks of one to
// tens of megabytes (decoded pictures, the painted screen, the bytes of a
// save), which glibc would otherwise map afresh each time, paying a page
// fault per 4 KiB page. Without it a switch between the sample's screens
// took 1.28 times as long; with ten times the objects, where building the
// objects outweighs the pictures, the same within the noise. The price is
// memory that stays with the process after a peak, up to the trim limit,
// which an editor holding pictures of that size can afford.
void KeepFreedMemoryForReuse();
