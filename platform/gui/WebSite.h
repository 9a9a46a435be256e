#pragma once

namespace pegelwart {

// Hands the maker's home page to the default web browser and returns at once;
// whether a browser took it is not checked. The desktop needs no owner window
// for the request here.
void OpenMakerWebSite();

}  // namespace pegelwart
