// The main of the window folders' test programs: GoogleTest's arguments first, then the
// application object that every widget needs, with the program's display start (measuring
// function, pictures, style). CTest runs them on Qt's offscreen platform at 96 dots per inch.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/widgets/DemarrageQt.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication Application(argc, argv);
  qv::DemarrerAffichageQt();
  const int Resultat = RUN_ALL_TESTS();
  qv::ArreterAffichageQt();
  return Resultat;
}
