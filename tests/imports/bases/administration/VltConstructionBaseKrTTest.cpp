// The file-finding screen's state after a change, as a table of rows and kinds: no file found,
// the other base's constants missing, nothing ticked, a ticked datum lacking a file, everything
// present, a file absent that no ticked datum needs; the data boxes usable; the notice's texts.
#include <gtest/gtest.h>

#include "core/base/Flux.h"
#include "core/config/DonneesApplication.h"
#include "imports/bases/administration/VltConstructionBaseKrT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "tests/support/core/base/DossierTemporaire.h"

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

// A folder's files as the screen reads them: named streams.
TRef<ICollectionFluxImportExport> Collection(std::initializer_list<const char16_t*> ANoms) {
  TRef<ICollectionFluxImportExport> C(Creer<TCollectionFluxImportExport>().get());
  for (const char16_t* N : ANoms)
    C->Ajouter(TRef<IFluxImportExport>(Creer<TFluxImportExport>(N, new TMemoryStream, true, 0.0, String()).get()));
  return C;
}

const TDonneeFicheBasesKrT* Donnee(const std::vector<TDonneeFicheBasesKrT>& ADonnees, const String& ANom) {
  for (const TDonneeFicheBasesKrT& D : ADonnees)
    if (D.Nom == ANom) return &D;
  return nullptr;
}

TEST(FichiersFicheBasesKrT, AutreBaseSesDonneesEtLeursFichiers) {
  // The other base's export without its holidays' and its follow-ups' files, a stray file beside.
  const auto C = Collection({u"VLT_CONSTANTE.DBF", u"vlt_absence.dbf", u"VLT_MOTIFABS.DBF", u"VLT_RETARD.DBF",
                             u"VLT_DISPENSE.DBF", u"AUTRE.DBF"});
  EXPECT_EQ(ChercherFichiersFicheBasesKrT(cGenreImportAbsencesDBase, C.get()), 5u);
  EXPECT_EQ(EtatLectureDBaseKrT.NombreFichiersPresents, 0u);
  const std::vector<TDonneeFicheBasesKrT> D = DonneesFicheBasesKrT();
  ASSERT_EQ(D.size(), 10u);
  EXPECT_EQ(D.front().Nom, u"Constantes");
  EXPECT_EQ(D.back().Nom, u"SuiviAbsenceRetard");
  const struct {
    const char16_t* Nom;
    size_t Obligatoires, Complementaires;
    bool SansFichier;
  } Table[] = {{u"Constantes", 1, 0, false},      {u"JoursFeriés", 1, 0, true},  {u"Absence", 1, 1, false},
               {u"AbsenceInternat", 0, 2, false}, {u"SuiviAbsenceRetard", 1, 0, true}};
  for (const auto& T : Table) {
    SCOPED_TRACE(StringVersUtf8(T.Nom));
    const TDonneeFicheBasesKrT* X = Donnee(D, T.Nom);
    ASSERT_NE(X, nullptr);
    EXPECT_TRUE(X->Coche);
    EXPECT_EQ(X->Obligatoires.size(), T.Obligatoires);
    EXPECT_EQ(X->Complementaires.size(), T.Complementaires);
    EXPECT_EQ(X->SansFichierObligatoire, T.SansFichier);
  }
  // Shown without the extension; the boarding absences' own file missing, the motives present.
  const TDonneeFicheBasesKrT& Internat = *Donnee(D, u"AbsenceInternat");
  EXPECT_EQ(Internat.Complementaires[0].Nom, u"VLT_MOTIFABS");
  EXPECT_FALSE(Internat.Complementaires[0].Manquant);
  EXPECT_TRUE(Internat.Complementaires[1].Manquant);
  EXPECT_EQ(ResumeFichiersLiesKrT(Internat.Complementaires), u"2 données 1 donnée manquante");
  EXPECT_EQ(ResumeFichiersLiesKrT({{u"A", u"", true}, {u"B", u"", false}, {u"C", u"", true}}),
            u"3 données 2 données manquantes");
  EXPECT_EQ(ResumeFichiersLiesKrT({{u"A", u"", false}}), u"1 donnée");

  // The constants stay chosen; any other datum is unticked, then ticked again.
  const Cardinal Constantes = Donnee(D, u"Constantes")->Numero, Retard = Donnee(D, u"Retard")->Numero;
  EXPECT_FALSE(BasculerDonneeFicheBasesKrT(cGenreImportAbsencesDBase, Constantes));
  EXPECT_TRUE(Donnee(DonneesFicheBasesKrT(), u"Constantes")->Coche);
  EXPECT_TRUE(BasculerDonneeFicheBasesKrT(cGenreImportAbsencesDBase, Retard));
  EXPECT_FALSE(Donnee(DonneesFicheBasesKrT(), u"Retard")->Coche);
  EXPECT_TRUE(BasculerDonneeFicheBasesKrT(cGenreImportAbsencesDBase, Retard));
  EXPECT_TRUE(Donnee(DonneesFicheBasesKrT(), u"Retard")->Coche);
  // What the import reads: the present files of the chosen data that lack nothing, once each,
  // under their declared names; the holidays (their file missing) and an unticked datum's own file
  // left out, the motives shared with the lateness kept.
  EXPECT_EQ(FichiersChoisisFicheBasesKrT(),
            (std::vector<String>{u"VLT_CONSTANTE.DBF", u"VLT_MOTIFABS.DBF", u"VLT_ABSENCE.DBF",
                                 u"VLT_RETARD.DBF", u"VLT_DISPENSE.DBF"}));
  EXPECT_TRUE(BasculerDonneeFicheBasesKrT(cGenreImportAbsencesDBase, Donnee(D, u"Absence")->Numero));
  EXPECT_TRUE(BasculerDonneeFicheBasesKrT(cGenreImportAbsencesDBase, Retard));
  EXPECT_EQ(FichiersChoisisFicheBasesKrT(),
            (std::vector<String>{u"VLT_CONSTANTE.DBF", u"VLT_MOTIFABS.DBF", u"VLT_DISPENSE.DBF"}));
  // Detailed, a datum's row is as high as its longest list.
  const Cardinal Absence = Donnee(D, u"Absence")->Numero;
  EXPECT_EQ(HauteurLigneFicheBasesKrT(*Donnee(DonneesFicheBasesKrT(), u"AbsenceInternat")), 20);
  EXPECT_TRUE(BasculerDeploiementFicheBasesKrT(Internat.Numero));
  EXPECT_EQ(HauteurLigneFicheBasesKrT(*Donnee(DonneesFicheBasesKrT(), u"AbsenceInternat")), 40);
  EXPECT_TRUE(BasculerDeploiementFicheBasesKrT(Absence));
  EXPECT_EQ(HauteurLigneFicheBasesKrT(*Donnee(DonneesFicheBasesKrT(), u"Absence")), 20);
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
}

TEST(FichiersFicheBasesKrT, FichierDesMouvementsSelonLeSysteme) {
  const auto C = Collection({u"TS_MVT.DBF", u"COBA_MVT.DBF"});
  const struct {
    Byte Genre;
    const char16_t* Fichier;
    Cardinal Trouves;
  } Table[] = {{cGenreImportAbsencesCOBA, u"COBA_MVT", 1},         {cGenreImportAbsencesRepas, u"AES_MVT", 0},
               {cGenreImportAbsencesGEDEP, u"GEDEP_MVT", 0},       {cGenreImportAbsencesTURBOSELF, u"TS_MVT", 1},
               {cGenreImportAbsencesCONTROLABSENCE, u"CONTROLABS_MVT", 0}};
  for (const auto& T : Table) {
    SCOPED_TRACE(int(T.Genre));
    EXPECT_EQ(ChercherFichiersFicheBasesKrT(T.Genre, C.get()), T.Trouves);
    const std::vector<TDonneeFicheBasesKrT> D = DonneesFicheBasesKrT();
    ASSERT_EQ(D.size(), 1u);
    EXPECT_EQ(D[0].Nom, u"Absences");
    ASSERT_EQ(D[0].Obligatoires.size(), 1u);
    EXPECT_EQ(D[0].Obligatoires[0].Nom, T.Fichier);
    EXPECT_EQ(D[0].SansFichierObligatoire, T.Trouves == 0);
    EXPECT_EQ(TitresFicheBasesKrT(T.Genre).TitreDossier, u"Localisation du fichier " + String(T.Fichier) + u".DBF");
  }
  // A kind without a list of its own leaves the tables empty.
  EXPECT_EQ(ChercherFichiersFicheBasesKrT(cGenreImportConstructionGEP, C.get()), 0u);
  EXPECT_TRUE(DonneesFicheBasesKrT().empty());
  EXPECT_FALSE(ChercherFichiersControleAccesDBase(cGenreImportAbsencesDBase, C.get()));
}

TEST(FichiersFicheBasesKrT, DossierInitialEtCouleurs) {
  DossierTemporaire D;
  const String Dossier = Utf8VersString(D.Chemin().string());
  EXPECT_EQ(RepertoireInitialFicheBasesKrT(Dossier), Dossier);
  // A remembered folder gone, or none: the program's data folder (no drive letter is looked for).
  EXPECT_EQ(RepertoireInitialFicheBasesKrT(Dossier + u"/parti"), RepertoireDonneesApplication());
  EXPECT_EQ(RepertoireInitialFicheBasesKrT(u"E:\\Exports\\KRT"), RepertoireDonneesApplication());
  EXPECT_EQ(RepertoireInitialFicheBasesKrT(u""), RepertoireDonneesApplication());
  // Windows colour values: red in the low byte.
  EXPECT_EQ(CouleurDonneeImportKRT(I_KRT_MAJEleve), 0xFF9966u);
  EXPECT_EQ(CouleurDonneeImportKRT(I_KRT_Tout), 0xFFFFFFu);
  EXPECT_EQ(TitresFicheBasesKrT(cGenreImportRecuperationZQ).LabelBase, u"BASE ZELMORANTIQUE :");
  EXPECT_EQ(TitresFicheBasesKrT(cGenreImportAbsencesDBase).TitreDossier, u"Localisation de l'export KRT");
}

}  // namespace
}  // namespace qv
