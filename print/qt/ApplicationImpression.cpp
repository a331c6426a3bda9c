#include "print/qt/ApplicationImpression.h"

#include <QGuiApplication>
#include <QPrinterInfo>
#include <cstdlib>

namespace qv {

struct TApplicationImpression::TEtat {
  int Argc = 1;
  char Nom[16] = "quorvale";
  char* Argv[2] = {Nom, nullptr};
  std::unique_ptr<QGuiApplication> Application;
};

TApplicationImpression::TApplicationImpression() : F(std::make_unique<TEtat>()) {
  if (QCoreApplication::instance()) return;
  // Pages are drawn into pictures and files: no window is ever shown, so a machine without a
  // display prints on the offscreen platform.
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  F->Application = std::make_unique<QGuiApplication>(F->Argc, F->Argv);
}

TApplicationImpression::~TApplicationImpression() = default;

Integer NombreImprimantesSysteme() { return static_cast<Integer>(QPrinterInfo::availablePrinterNames().size()); }

}  // namespace qv
