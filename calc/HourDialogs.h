#pragma once

namespace pegelwart {

// The two modal dialogs that ask for a missing clock hour. Each writes an
// accepted hour into Edit6 or Edit8 of the main window itself.
class HourDialogs {
public:
    virtual ~HourDialogs() = default;
    virtual void ShowForm2() = 0;  // start hour
    virtual void ShowForm3() = 0;  // end hour
};

}  // namespace pegelwart
