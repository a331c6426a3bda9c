/*
 * Connects the display helpers to Qt at the start and disconnects them at the stop. The functions
 * replaced by the start are kept in one static state, from which the stop gives them back. The
 * start needs a living QApplication, as it sets the style, palette and font and draws the cursors.
 */
#include "ui/widgets/DemarrageQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include "ui/controls/GestionSkin.h"
#include "ui/controls/ImpressionDessin.h"
#include "ui/controls/QVUtilitairesAffichage.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CurseursProgramme.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

namespace {
struct TEtatDemarrage {
  bool Demarre = false;
  TMesureTexte MesurePrecedente;
  TChargeurImage ChargeurPrecedent;
};
TEtatDemarrage& Etat() {
  static TEtatDemarrage E;
  return E;
}
}  // namespace

void DemarrerAffichageQt() {
  TEtatDemarrage& E = Etat();
  // A second start would save the functions installed here as the previous ones, and the earlier
  // ones would be lost.
  if (E.Demarre) return;
  E.Demarre = true;
  E.MesurePrecedente = TQVRetaillageObjet::DefinirMesureTexte([](const TPolice& APolice, const String& ATexte) {
    return Integer(QFontMetrics(VersQFont(APolice)).horizontalAdvance(VersQString(ATexte)));
  });
  E.ChargeurPrecedent = DefinirChargeurImagesProgramme(&ChargerImageProgramme);
  QApplication::setStyle(new TStyleSkin);  // the application owns it
  QApplication::setPalette(PaletteDepuisJeu(JeuCouleursSouris()));
  QApplication::setFont(VersQFont(TPolice{}));
  ChargerCurseursProgramme();
  // The printed pages' system colours and the screen's resolution without a printer.
  DefinirResolveurCouleursSysteme([](TColor ACouleur) { return DepuisQColor(VersQColorSysteme(ACouleur)); });
  // Without a screen the resolution already set stays.
  if (const QScreen* Ecran = QApplication::primaryScreen())
    TConvertisseurUnitesImp::DefinirResolutionEcran({Integer(Ecran->logicalDotsPerInchX()), Integer(Ecran->logicalDotsPerInchY())});
}

void ArreterAffichageQt() {
  TEtatDemarrage& E = Etat();
  if (!E.Demarre) return;
  E.Demarre = false;
  // The measure and the loader return to their saved values; the colour resolver below is emptied
  // instead, as no earlier one was kept.
  TQVRetaillageObjet::DefinirMesureTexte(std::move(E.MesurePrecedente));
  DefinirChargeurImagesProgramme(std::move(E.ChargeurPrecedent));
  DefinirResolveurCouleursSysteme(nullptr);
}

}  // namespace qv
