// The file-finding screen's state after a change, as a table of rows and kinds: no file found,
// the other base's constants missing, nothing ticked, a ticked datum lacking a file, everything
// present, a file absent that no ticked datum needs; the data boxes usable; the notice's texts.
#include <gtest/gtest.h>

#include "imports/bases/administration/VltConstructionBaseKrT.h"

namespace qv {
namespace {

using L = TLigneFichierOuDonneeKrT;

TEST(EtatFicheBasesKrT, BandeauxEtBouton) {
  const L Cours{false, true, u"Emploi du temps", false, I_KRT_Cours};
  const L CoursManquant{false, true, u"Emploi du temps", true, I_KRT_Cours};
  const L CoursNonCoche{false, false, u"Emploi du temps", false, I_KRT_Cours};
  const L FichierPresent{true, true, u"KRT_COURS.DBF", false, I_KRT_Cours};
  const L FichierAbsent{true, false, u"KRT_ANNULATIONCOURS.DBF", false, I_KRT_Cours};
  const L Constantes{true, false, u"VLT_CONSTANTE.DBF", false, I_KRT_Tout};
  const L Absences{false, true, u"Absences", false, I_KRT_Tout};
  const struct {
    const char* Cas;
    Byte Genre;
    std::vector<L> Lignes;
    Cardinal Trouves;
    TypeSetDonneeImportKRT Selection;
    bool Partiel;
    const char16_t* TextePartiel;
    bool Complet;
    const char16_t* TexteComplet;
    bool Bouton;
  } Table[] = {
      {"no file found", cGenreImportRecuperationKRT, {}, 0, {}, true, u"Cochez les données que vous souhaitez récupérer",
       false, u"BASE TROUVEE COMPLETE", false},
      {"no file found, data chosen", cGenreImportRecuperationKRT, {Cours}, 0, {I_KRT_Cours}, true,
       u"Certaines données sélectionnées sont manquantes", false, u"BASE TROUVEE COMPLETE", false},
      {"the other base's constants missing", cGenreImportAbsencesDBase, {Absences, Constantes}, 3, {}, true,
       u"Un fichier indispensable est manquant", false, u"BASE TROUVEE COMPLETE", false},
      {"nothing ticked", cGenreImportRecuperationKRT, {CoursNonCoche, FichierPresent}, 1, {}, true,
       u"Aucune donnée sélectionnée", false, u"BASE TROUVEE COMPLETE", false},
      {"a ticked datum lacks a file", cGenreImportRecuperationKRT, {CoursManquant, FichierAbsent}, 1, {I_KRT_Cours},
       true, u"Certaines données sélectionnées sont manquantes", false, u"BASE TROUVEE COMPLETE", true},
      {"everything present", cGenreImportConstructionKRT, {Cours, FichierPresent}, 1, {I_KRT_Tout}, false, u"", true,
       u"Récupération de toutes les données", true},
      {"a file absent no ticked datum needs", cGenreImportConstructionKRT, {Cours, FichierPresent, FichierAbsent}, 1,
       {I_KRT_Tout}, false, u"", true, u"BASE TROUVEE COMPLETE", true},
  };
  for (const auto& C : Table) {
    const TEtatFicheBasesKrT E =
        EtatFicheBasesKrT(C.Genre, C.Lignes, C.Trouves, C.Selection, EtatInitialFicheBasesKrT(C.Genre));
    SCOPED_TRACE(C.Cas);
    EXPECT_EQ(E.BandeauPartiel, C.Partiel);
    if (C.Partiel) {
      EXPECT_EQ(E.TextePartiel, C.TextePartiel);
    }
    EXPECT_EQ(E.BandeauComplet, C.Complet);
    EXPECT_EQ(E.TexteComplet, C.TexteComplet);
    EXPECT_EQ(E.BoutonActif, C.Bouton);
  }
  // The other base's files without any found keep the screen's own text.
  EXPECT_EQ(EtatFicheBasesKrT(cGenreImportAbsencesDBase, {}, 0, {I_KRT_Tout}, EtatInitialFicheBasesKrT(cGenreImportAbsencesDBase))
                .TextePartiel,
            u"Certains fichiers sélectionnés sont manquants");
}

TEST(EtatFicheBasesKrT, BoitesUtilisables) {
  // Teachers' rows none of which is ticked: their boxes unusable; the timetable's ticked; pupils
  // without rows.
  const std::vector<L> Lignes = {{false, true, u"Emploi du temps", false, I_KRT_Cours},
                                 {false, false, u"Professeurs", false, I_KRT_Professeur},
                                 {true, true, u"KRT_PROFESSEUR.DBF", false, I_KRT_Professeur},
                                 {false, false, u"Professeurs (mise à jour)", false, I_KRT_MAJProfesseur}};
  EXPECT_EQ(BoitesUtilisablesFicheBasesKrT(Lignes, 2), (std::array<bool, 6>{true, false, false, true, true, true}));
  EXPECT_EQ(BoitesUtilisablesFicheBasesKrT(Lignes, 0), (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST(TextesConstructionBaseKrT, SelonLeGenre) {
  const TTextesMessageConstruireBaseKrT ZQ = TextesMessageConstruireBaseKrT(cGenreImportConstructionZQ);
  EXPECT_EQ(ZQ.Caption, u"Construire une base à partir d'ZELMORANTIQUE");
  EXPECT_EQ(ZQ.Messages[1], u"");
  EXPECT_NE(ZQ.Messages[3].find(u"\"Fichier >  Exporter vers VELTRAC\""), String::npos);
  EXPECT_EQ(TextesMessageConstruireBaseKrT(cGenreImportRecuperationKRT).Messages[3], u"");
  EXPECT_EQ(CaptionFicheBasesKrT(cGenreImportAbsencesCOBA), u"Récupérer les absences et retards de COBA");
  EXPECT_EQ(BoutonFicheBasesKrT(cGenreImportConstructionKRT), u"Construire");
  EXPECT_EQ(BoutonFicheBasesKrT(cGenreImportConstructionGEP), u"");
  EXPECT_EQ(ValeurDossierFicheBasesKrT(cGenreImportAbsencesCONTROLABSENCE), u"CONTROLABS");
  EXPECT_EQ(ValeurDossierFicheBasesKrT(cGenreImportRecuperationZQ), u"Base ZQ");
}

}  // namespace
}  // namespace qv
