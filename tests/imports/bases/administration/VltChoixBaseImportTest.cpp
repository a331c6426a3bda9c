// The choice of another base beside a served school base (number 1, current): test base files
// read through the auxiliary file manager into a free number, that number freed again on every
// path and the current number back; and the confirmation's rows of the averages import.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <fstream>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "imports/bases/administration/VltChoixBaseImport.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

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

class ChoixBaseImport : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FInstanciateurLisible = Creer<TInstanciateurBasesLisibles>();
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateurLisible.get()));
    for (const String& Nom : {u"a.vlt", u"b.vlt"}) {
      auto Ecrite = NouvelleBase(CreerVersion({21}, u"VELTRAC"));
      TRef<IErreur> Erreur;
      Ecrite->Creer(FDossier.Fichier(Nom), {}, Erreur);
      ASSERT_FALSE(Erreur);
      Ecrite->Fermer(false, 0, nullptr, 0);
    }
    std::ofstream(StringVersUtf8(FDossier.Fichier(u"texte.vlt")), std::ios::binary) << "pas une base";
  }
  TRef<TInstanciateurBasesLisibles> FInstanciateurLisible;
};

// Two choices in one manager: the first base is freed before the second is read (the same free
// number serves again); a file that is no base leaves nothing held and its message; the release
// frees the number; the current number is the served base's after each step.
TEST_F(ChoixBaseImport, ChaqueChoixLibereLePrecedentEtRendLaBaseCourante) {
  // Both bases of year 0: the same year as the served base's.
  TGestionnaireChoixBaseImport G;
  ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier(u"a.vlt"))) << StringVersUtf8(G.MsgErreur());
  const Integer Premier = G.IndexBaseSource();
  EXPECT_NE(Premier, 1);
  EXPECT_TRUE(EstNetBaseChargee(Premier));
  EXPECT_TRUE(G.AnneeEnCours());
  EXPECT_EQ(GetNumeroBaseCourante(), 1);

  ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier(u"b.vlt")));
  EXPECT_EQ(G.IndexBaseSource(), Premier);
  EXPECT_EQ(G.NomBase(), FDossier.Fichier(u"b.vlt"));
  EXPECT_EQ(GetNumeroBaseCourante(), 1);

  EXPECT_FALSE(G.ChoisirFichierBase(FDossier.Fichier(u"texte.vlt")));
  EXPECT_EQ(StringVersUtf8(G.MsgErreur()), "Erreur lors de la lecture de la base");
  EXPECT_EQ(G.GetNetBaseSource(), nullptr);
  EXPECT_FALSE(EstNetBaseAssignee(Premier));
  EXPECT_EQ(GetNumeroBaseCourante(), 1);

  ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier(u"a.vlt")));
  G.LibererBaseSource();
  EXPECT_FALSE(EstNetBaseAssignee(Premier));
  EXPECT_TRUE(G.NomBase().empty());
  EXPECT_EQ(GetNumeroBaseCourante(), 1);
}

// A served base of a later year: the chosen base is of a past year; the averages import of a
// file that is no base gives both boxes' messages and leaves no number held.
TEST_F(ChoixBaseImport, AnneePasseeEtImportDUnFichierIllisible) {
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
  Integer Libre = -1;
  {
    TGestionnaireChoixBaseImport G;
    ASSERT_TRUE(G.ChoisirFichierBase(FDossier.Fichier(u"a.vlt")));
    EXPECT_FALSE(G.AnneeEnCours());
    Libre = G.IndexBaseSource();
  }
  EXPECT_FALSE(EstNetBaseAssignee(Libre));
  bool Demande = false;
  const TResultatImportMoyennes R = ImporterMoyennesAnneePrecedente(
      FDossier.Fichier(u"texte.vlt"), [&](const TInfosTransfertHistorique&) { return Demande = true; });
  EXPECT_EQ(R.Issue, TypeIssueImportMoyennes::BaseNonLue);
  ASSERT_EQ(R.Messages.size(), 2u);
  EXPECT_EQ(StringVersUtf8(R.Messages[0]), "Erreur lors de la lecture de la base");
  EXPECT_EQ(StringVersUtf8(R.Messages[1]), "L'import des données de cette base a échoué !");
  EXPECT_FALSE(Demande);
  EXPECT_FALSE(EstNetBaseAssignee(Libre));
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
