// The dialog of the choice of another base: the launch button follows the frame's validity, the
// dialog's height the frame's, and the treatment gets the choice on launching only.
#include <gtest/gtest.h>

#include "tests/support/core/base/DossierTemporaire.h"
#include "ui/screens/Fiche_ChoixBasesAnneesPrecedentes.h"
#include "core/base/Unicode.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {
namespace {

using N = TypeNatureBaseAnneePrecedente;

struct PiloteTemporaireChoixBases {
  // DefinirPilote installs the new pilot and returns the former one, which the destructor
  // reinstalls, so a pilot capturing a test's locals does not stay behind them.
  explicit PiloteTemporaireChoixBases(TFicheModale::TPilote P) : Ancien(TFicheModale::DefinirPilote(std::move(P))) {}
  ~PiloteTemporaireChoixBases() { TFicheModale::DefinirPilote(Ancien); }
  TFicheModale::TPilote Ancien;
};

// The configurations of these tests differ in one point, whether the preparation zip is forbidden
// as a nature of base.
TypeConfigurationChoix Configuration(bool AInterditZip) {
  TypeConfigurationChoix C;
  C.AffichageBAP = true;
  C.LabelChoixFichierOuRepertoire = u"Choix d'une autre base";
  C.NatureInterdite[int(N::NBAP_ZIPPREPARATIONRENTREE)] = AInterditZip;
  return C;
}

TEST(ChoixBasesAnneesPrecedentesEcran, LancerSuitLaValiditeEtLaHauteurLeCadre) {
  DossierTemporaire D;
  D.Ecrire("a.vlt", "x");
  // The launch button must follow the file's existence in the same way with the zip offered or
  // forbidden: disabled when empty, enabled for a.vlt, disabled again for a missing file.
  for (const bool InterditZip : {false, true}) {
    TFicheChoixBasesAnneesPrecedentes F;
    F.Configurer(u"Import des moyennes", u"Valider", {}, Configuration(InterditZip));
    EXPECT_FALSE(F.BtnLancer->isEnabled());
    // Checked in both passes, since the frame's height depends on the natures it offers.
    EXPECT_EQ(F.ClientHeight(), F.Frame->height() + F.PanelBoutons->height());
    F.Frame->EditFichierOuRepertoire->setText(QString::fromStdString(D.Chemin().string() + "/a.vlt"));
    EXPECT_TRUE(F.BtnLancer->isEnabled());
    F.Frame->EditFichierOuRepertoire->setText(QString::fromStdString(D.Chemin().string() + "/absente.vlt"));
    EXPECT_FALSE(F.BtnLancer->isEnabled());
  }
  TFicheChoixBasesAnneesPrecedentes Avec, Sans;
  Avec.Configurer(u"", u"Valider", {}, Configuration(false));
  Sans.Configurer(u"", u"Valider", {}, Configuration(true));
  // Avec allows the zip and Sans forbids it, all else being equal, so the extra choice must make
  // the dialog taller.
  EXPECT_GT(Avec.ClientHeight(), Sans.ClientHeight());
}

TEST(ChoixBasesAnneesPrecedentesEcran, LeTraitementRecoitLeChoixAuLancement) {
  DossierTemporaire D;
  D.Ecrire("a.vlt", "x");
  const QString Fichier = QString::fromStdString(D.Chemin().string() + "/a.vlt");
  for (const bool Lancer : {true, false}) {
    std::vector<TypeChoixBaseAnneePrecedente> Recus;
    // The pilot plays the user once the dialog is run: it fills in the file, then clicks one of
    // the two buttons. It is local to the pass, like the Recus vector it accompanies.
    PiloteTemporaireChoixBases P([&](TFicheModale& AFiche) {
      auto& F = static_cast<TFicheChoixBasesAnneesPrecedentes&>(AFiche);
      EXPECT_EQ(StringVersUtf8(F.BtnLancer->Caption()), "Valider");
      F.Frame->EditFichierOuRepertoire->setText(Fichier);
      (Lancer ? F.BtnLancer : F.BtnAnnuler)->DeclencherClic();
    });
    EXPECT_EQ(ChoisirBaseAnneePrecedente(u"Import des moyennes", u"Valider",
                                         [&](const TypeChoixBaseAnneePrecedente& C) { Recus.push_back(C); },
                                         Configuration(false)),
              Lancer);
    // An ASSERT, because Recus[0] is read below. Cancelling must leave the vector empty although a
    // valid file had been entered.
    ASSERT_EQ(Recus.size(), Lancer ? 1u : 0u);
    if (Lancer) {
      EXPECT_EQ(Recus[0].Nature, N::NBAP_FICHIERBASE);
      EXPECT_EQ(VersQString(Recus[0].NomFichier), Fichier);
    }
  }
}

}  // namespace
}  // namespace qv
