#pragma once

class TWorkArea;

// The icon switch: every button of the work area shows or hides its icon,
// and every picture of the work area marked as an icon is shown or hidden.
// Buttons inside the menu strip and sliders inside mixer rows are not reached.
void ShowIcons(TWorkArea *workArea, bool on);
