// The choice of another base beside a served school base (number 1, current): test base files
// read through the auxiliary file manager into a free number, that number freed again on every
// path and the current number back; and the confirmation's rows of the averages import.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <filesystem>
#include <fstream>

#include "admin/LecteurZip.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "imports/bases/administration/VltChoixBaseImport.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "school/stored/core/BasesXiVlt.h"

namespace qv {
namespace test {
namespace {

// A test base that reads the test formatter's files (the store's rules leave them undecided).
class TBaseEssaiLisible : public TBaseEssai {
 public:
  using TBaseEssai::TBaseEssai;
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TBaseEssai::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// Every base made from now on: a school base and a readable test base.
class TInstanciateurBasesLisibles : public TInstanciateurBaseCourante {
 public:
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    auto Base = CreerPossede<TBaseEssaiLisible>(Construire<TInstanciateurEssai>(), CreerVersion({21}), ANumero);
    Base->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
    ANetBase = std::move(Base);
  }
};

// The manager of the tests: the test base file opened as it is (the file manager reads no test
// format), its school base then given the school year FAnnee - FAnnee + 1.
class TGestionnaireEssai : public TGestionnaireChoixBaseImport {
 public:
  Word FAnnee = 2026;

 protected:
  bool LireBase(const String& ANomFichier, TNetBase* ABase) override {
    TRef<IErreur> Erreur;
    ABase->Ouvrir(ANomFichier, {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) return false;
    GetBaseXiVlt(GetNumeroBaseCourante())
        ->Parametres<TParametresAnnee>()
        ->SetPremiereEtDerniereDate(true, EncodeDate(Word(FAnnee + 1), 6, 30), EncodeDate(FAnnee, 9, 1));
    return true;
  }
};

class ChoixBaseImport : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FInstanciateurLisible = Creer<TInstanciateurBasesLisibles>();
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateurLisible.get()));
    for (const char* Nom : {"a.vlt", "b.vlt"}) {
      auto Ecrite = NouvelleBase(CreerVersion({21}, u"VELTRAC"));
      TRef<IErreur> Erreur;
      Ecrite->Creer(FDossier.Fichier(Nom), {}, Erreur);
      ASSERT_FALSE(Erreur);
      Ecrite->Fermer(false, 0, nullptr, 0);
    }
    std::ofstream(StringVersUtf8(FDossier.Fichier("texte.vlt")), std::ios::binary) << "pas une base";
    // The served base's school year: 2026-2027.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
  }
  TRef<TInstanciateurBasesLisibles> FInstanciateurLisible;
};

// Two choices in one manager: the first base is freed before the second is read (the same free
// number serves again); a file that is no base leaves nothing held and its message; the release
// frees the number; the current number is the served base's after each step.
TEST_F(ChoixBaseImport, ChaqueChoixLibereLePrecedentEtRendLaBaseCourante) {
  // Both bases of the served base's year.
  TGestionnaireEssai G;
  ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier("a.vlt"))) << StringVersUtf8(G.MsgErreur());
  const Integer Premier = G.IndexBaseSource();
  EXPECT_NE(Premier, 1);
  EXPECT_TRUE(EstNetBaseChargee(Premier));
  EXPECT_TRUE(G.AnneeEnCours());
  EXPECT_EQ(GetNumeroBaseCourante(), 1);

  ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier("b.vlt")));
  EXPECT_EQ(G.IndexBaseSource(), Premier);
  EXPECT_EQ(G.NomBase(), FDossier.Fichier("b.vlt"));
  EXPECT_EQ(GetNumeroBaseCourante(), 1);

  EXPECT_FALSE(G.ChoisirFichierBase(FDossier.Fichier("texte.vlt")));
  EXPECT_EQ(StringVersUtf8(G.MsgErreur()), "Erreur lors de la lecture de la base");
  EXPECT_EQ(G.GetNetBaseSource(), nullptr);
  EXPECT_FALSE(EstNetBaseAssignee(Premier));
  EXPECT_EQ(GetNumeroBaseCourante(), 1);

  ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier("a.vlt")));
  G.LibererBaseSource();
  EXPECT_FALSE(EstNetBaseAssignee(Premier));
  EXPECT_TRUE(G.NomBase().empty());
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
}

// Against a served base of 2026-2027: a base of a past year is held, not of the current year; one
// of a later year is refused with its message and freed. The averages import of a file that is no
// base gives both boxes' messages and leaves no number held.
TEST_F(ChoixBaseImport, AnneesEtImportDUnFichierIllisible) {
  Integer Libre = -1;
  {
    TGestionnaireEssai G;
    G.FAnnee = 2025;
    ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier("a.vlt"))) << StringVersUtf8(G.MsgErreur());
    EXPECT_FALSE(G.AnneeEnCours());
    Libre = G.IndexBaseSource();
    G.FAnnee = 2027;
    EXPECT_FALSE(G.ChoisirFichierBase(FDossier.Fichier("b.vlt")));
    EXPECT_EQ(StringVersUtf8(G.MsgErreur()), "La base contient des informations de l'année (2027 - 2028).");
    EXPECT_EQ(G.GetNetBaseSource(), nullptr);
    EXPECT_FALSE(EstNetBaseAssignee(Libre));
    G.FAnnee = 2025;
    ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier("a.vlt")));
  }
  EXPECT_FALSE(EstNetBaseAssignee(Libre));
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
  bool Demande = false;
  const TResultatImportMoyennes R = ImporterMoyennesAnneePrecedente(
      FDossier.Fichier("texte.vlt"), [&](const TInfosTransfertHistorique&) { return Demande = true; });
  EXPECT_EQ(R.Issue, TypeIssueImportMoyennes::BaseNonLue);
  ASSERT_EQ(R.Messages.size(), 2u);
  EXPECT_EQ(StringVersUtf8(R.Messages[0]), "Erreur lors de la lecture de la base");
  EXPECT_EQ(StringVersUtf8(R.Messages[1]), "L'import des données de cette base a échoué !");
  EXPECT_FALSE(Demande);
  EXPECT_FALSE(EstNetBaseAssignee(Libre));
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
}

// A next-year preparation archive: its ".vlt" entry, under a name with folders, is read from a
// file of a private temporary folder, removed with the base; the archive's name stands for the
// base; an archive without a base and a file that is no archive are refused with the read error.
TEST_F(ChoixBaseImport, ArchiveDePreparation) {
  const String Zip = FDossier.Fichier("preparation.zip"), SansBase = FDossier.Fichier("sans-base.zip");
  {
    TEcrivainZip E(Zip);
    E.AjouterOctets(u"notes.txt", "rien");
    E.AjouterFichier(u"dossier/ecole 2027.vlt", FDossier.Fichier("a.vlt"));
    E.Terminer();
    TEcrivainZip S(SansBase);
    S.AjouterOctets(u"notes.txt", "rien");
    S.Terminer();
  }
  TGestionnaireEssai G;
  ASSERT_TRUE(G.ChoisirArchivePreparation(Zip)) << StringVersUtf8(G.MsgErreur());
  EXPECT_EQ(G.NomBase(), Zip);
  const String Lu = G.GetNetBaseSource()->GetNomFichier();
  EXPECT_NE(Lu.find(u"quorvale-preparation-"), String::npos) << StringVersUtf8(Lu);
  EXPECT_TRUE(std::filesystem::exists(StringVersUtf8(Lu)));
  G.LibererBaseSource();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(StringVersUtf8(Lu)).parent_path()));
  for (const String& Refuse : {SansBase, FDossier.Fichier("texte.vlt")}) {
    EXPECT_FALSE(G.ChoisirArchivePreparation(Refuse)) << StringVersUtf8(Refuse);
    EXPECT_EQ(StringVersUtf8(G.MsgErreur()), "Erreur lors de la lecture de la base");
    EXPECT_EQ(G.GetNetBaseSource(), nullptr);
  }
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
}

// The seven rows: "Aucun" for no level, "Aucune" for no mark, appraisal or other year, the
// figures otherwise; a hint drops the words of nothing.
TEST(LignesTransfertHistorique, TitresValeursEtIndices) {
  TInfosTransfertHistorique Vide;
  Vide.NomBase = u"Collège 2025";
  Vide.Etablissement = u"Collège Jean Moulin";
  Vide.AnneeDebut = 2025;
  Vide.AnneeFin = 2026;
  TInfosTransfertHistorique Plein = Vide;
  Plein.NombreNiveaux = 4;
  Plein.NombreNotes = 1200;
  Plein.NombreAppreciationsBrevet = 31;
  Plein.AutresAnnees = u"2023 - 2024, 2024 - 2025";
  const struct {
    const char* Titre;
    const char* Vide;
    const char* Plein;
  } Attendu[] = {
      {"Nom de la base", "Collège 2025", "Collège 2025"},
      {"Etablissement", "Collège Jean Moulin", "Collège Jean Moulin"},
      {"Année Scolaire", "2025-2026", "2025-2026"},
      {"Nombre de niveaux", "Aucun", "4"},
      {"Nombre de notes", "Aucune", "1200"},
      {"Appréciations brevet de 4ème", "Aucune", "31"},
      {"Autres années scolaires", "Aucune", "2023 - 2024, 2024 - 2025"},
  };
  const TLignesTransfertHistorique LV = LignesTransfertHistorique(Vide), LP = LignesTransfertHistorique(Plein);
  for (size_t I = 0; I < LV.size(); ++I) {
    SCOPED_TRACE(Attendu[I].Titre);
    EXPECT_EQ(StringVersUtf8(LV[I].Titre), Attendu[I].Titre);
    EXPECT_EQ(StringVersUtf8(LV[I].Valeur), Attendu[I].Vide);
    EXPECT_EQ(StringVersUtf8(LP[I].Valeur), Attendu[I].Plein);
    EXPECT_EQ(StringVersUtf8(IndiceValeurTransfertHistorique(LP[I].Valeur)), Attendu[I].Plein);
  }
  EXPECT_EQ(IndiceValeurTransfertHistorique(LV[3].Valeur), u"");
  EXPECT_EQ(IndiceValeurTransfertHistorique(LV[4].Valeur), u"");
  EXPECT_EQ(StringVersUtf8(TitrePanneauTransfertHistorique(Vide)), "Importation des moyennes de la base de l'année 2025-2026");
}

}  // namespace
}  // namespace test
}  // namespace qv
