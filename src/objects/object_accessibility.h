#pragma once

// Makes screen readers see the skin's objects for what they are: a button, a
// caption (named by its text), a picture, a frame, a group of objects,
// instead of anonymous widgets. Each object's constructor calls it; only the
// first call does anything.
//
// It also keeps a cost out of every screen load: Qt asks for a widget's
// accessibility interface at each show and enable, reader or not, and
// without an answer for our classes it walks each object's class chain
// through its plugin lookups before settling on a generic one.
void EnsureObjectAccessibility();
