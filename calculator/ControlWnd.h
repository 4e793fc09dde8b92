#pragma once

#include <cstdint>
#include <string>

#include "runtime/Controls.h"
#include "runtime/Menu.h"
#include "runtime/Window.h"

// The calculator window: three inputs, the corrected correlation, and the picture buttons that
// compute, clear and open the help window.
class ControlWnd : public rt::Window {
 public:
  // The one calculator window, built on the first call.
  static ControlWnd& Instance();

  void Layout() override;
  void CreateControls() override;
  void CreateControls0();

  rt::TextField& RdFld();
  rt::Label& RdText();
  rt::Label& StaticText1();  // the criterion field's caption
  rt::TextField& RxxFld();
  rt::Label& StaticText2();  // the predictor field's caption
  rt::TextField& RyyFld();
  rt::Label& StaticText3();  // the correlation field's caption
  rt::TextField& RxyFld();
  rt::Label& StaticText6();  // the copyright notice under the logo
  rt::Canvas& ComputeCanvas();
  rt::Canvas& ClearCanvas();
  rt::Canvas& HelpCanvas();
  rt::Label& StaticText7();     // the product name beside the logo
  rt::ImageWell& ImageWell1();  // the logo

  bool RxxFld_KeyDown(rt::TextField& field, const std::string& key);
  bool RyyFld_KeyDown(rt::TextField& field, const std::string& key);
  bool RxyFld_KeyDown(rt::TextField& field, const std::string& key);
  bool StaticText6_MouseDown(rt::Label& label, int64_t x, int64_t y);
  bool ComputeCanvas_MouseDown(rt::Canvas& canvas, int64_t x, int64_t y);
  bool ClearCanvas_MouseDown(rt::Canvas& canvas, int64_t x, int64_t y);
  bool HelpCanvas_MouseDown(rt::Canvas& canvas, int64_t x, int64_t y);
  bool ImageWell1_MouseDown(rt::ImageWell& well, int64_t x, int64_t y);

  rt::MenuItem& EditMenu();
  rt::MenuItem& EditSelectAll();
  rt::MenuItem& UntitledMenu0();
  rt::MenuItem& EditClear();
  rt::MenuItem& EditPaste();
  rt::MenuItem& EditCopy();
  rt::MenuItem& EditCut();
  rt::MenuItem& UntitledMenu1();
  rt::MenuItem& EditUndo();
  rt::MenuItem& FileMenu();
  rt::MenuItem& FileQuit();

  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  bool About_Action();

 private:
  rt::MenuItem& MenuEntry(const std::string& name);
};
