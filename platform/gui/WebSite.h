#pragma once

class QWidget;

namespace pegelwart {

// Hands the maker's home page to the default web browser and returns at once;
// whether a browser took it is not checked. `owner` is the window the link
// was used in; the desktop needs no parent for the request on this platform.
void OpenMakerWebSite(QWidget* owner);

}  // namespace pegelwart
