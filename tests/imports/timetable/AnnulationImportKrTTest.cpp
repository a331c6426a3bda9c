// The timetable product's runs over a stored school base of this product, with its own services
// and transactions: a build or a recovery failing midway (a course creation that fails, an
// interruption between two courses, an exception of the server's family, a correspondence screen
// cancelled), rolled back by its caller, leaves the base file and its folder as they were byte for
// byte once the base is written again (parameters included: the grid marked imposed, the hour
// labels).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltImportCoursKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "store/NetBaseTrans.h"
#include "tables/I_TransactionBase.h"
#include "tests/support/school/services/core/AideBasesAnciennes.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {
namespace {

constexpr Integer CRangEssai = 3;

// The list's bases as the server makes its own: a school base, its stored base reading this
// product's files, and the product's list of local services over them.
class TInstanciateurBaseStockee : public TCustomInstanciateurBase {
 public:
  TInstanciateurBaseStockee() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    std::unique_ptr<TBaseXiVlt> Xi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    std::unique_ptr<TNetBaseVltAncienne> Net(Construire<TNetBaseVltAncienne>(Xi.get()));
    Xi->ApresVidage();
    Net->SetListeProxies(std::make_unique<TProxiesServicesLocauxVltEssai>(Net.get(), Xi.get()));
    ABaseXi = std::move(Xi);
    ANetBase = std::move(Net);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = {}; }
};

class AnnulationImportKrT : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    FEnvironnement = std::make_unique<TEnvironnementBasesAnciennes>(FDossier);
    FInstanciateur = Creer<TInstanciateurBaseStockee>();
    FNet = GetListeBases().GetNetBase(CRangEssai, FInstanciateur.get());
    ASSERT_NE(FNet, nullptr);
    TRef<IErreur> Erreur;
    FNet->Creer(FNom, {GOF_LectureEcritureExclusive}, Erreur);
    ASSERT_FALSE(Erreur && Erreur->EstErreur()) << StringVersUtf8(MessagesErreur(Erreur.get()));
    FNet->SetGenerationCommandes(true);
    FAncienne = GetNumeroBaseCourante();
    SetNumeroBaseCourante(CRangEssai);
    CreerTablesKrT(FTables);
    FContexte = std::make_unique<TContexteImportKrT>(FTables);
    InstallerImporteursKrT(*FContexte);
  }
  void TearDown() override {
    FContexte.reset();
    LibererTablesKrT(FTables);
    SetNumeroBaseCourante(FAncienne);
    if (FNet && FNet->EstChargee()) FNet->Fermer(false, 0, nullptr, 0);
    GetListeBases().FreeNetBase(CRangEssai);
    FEnvironnement.reset();
  }

  // The base written to its file whole, then every file of the folder (the base's and its
  // companions', the command file among them) by name with its bytes.
  std::map<std::string, TBytes> Ecrite() {
    TRef<IErreur> Erreur;
    FNet->Ecrire(nullptr, nullptr, Erreur);
    EXPECT_FALSE(Erreur && Erreur->EstErreur()) << StringVersUtf8(MessagesErreur(Erreur.get()));
    std::map<std::string, TBytes> Fichiers;
    for (const auto& F : std::filesystem::directory_iterator(FDossier.Chemin()))
      if (F.is_regular_file())
        Fichiers[F.path().filename().string()] = LireOctetsFichier(Utf8VersString(F.path().string()));
    return Fichiers;
  }
  IBaseTrans& Transactions() { return *Supports<IBaseTrans>(static_cast<IInterface*>(FNet)); }

  // A small export: a holiday, two subjects, a level, a teacher, a class with him as its main
  // teacher, a group, a GAEV group and one course of the class.
  void RemplirExport() {
    TypeJourFerieKrT J{};
    J.DateDebut = J.DateFin = EncodeDate(2026, 11, 11);
    FTables.XiJourFerieKrT->Creer(J);
    for (const auto& [Ident, Code, Libelle] : {std::tuple{1u, u"MA", u"Maths"}, std::tuple{2u, u"", u"Latin"}}) {
      TypeMatiereKrT M{};
      M.Ident = Ident;
      M.CodeKrT = Code;
      M.LibelleKrT = Libelle;
      FTables.XiMatiereKrT->Creer(M);
    }
    TypeNiveauKrT L{};
    L.Ident = 7;
    L.Libelle = u"Sixième";
    FTables.XiNiveauKrT->Creer(L);
    TypeProfesseurKrT P;
    InitialiserProfesseurKrT(P);
    P.Ident = 3;
    P.NomKrT = u"DURAND";
    P.PrenomKrT = u"Léa";
    P.NombreDOccurences = 1;
    FTables.XiProfesseurKrT->Creer(P);
    TypeClasseKrT C{};
    C.Ident = 10;
    C.CodeKrT = u"6A";
    C.IdentPPrincipalKrT = 3;
    C.IdentNiveauKrT = 7;
    FTables.XiClasseKrT->Creer(C);
    for (const auto& [Ident, Nom, GAEV] : {std::tuple{20u, u"LATIN", false}, std::tuple{21u, u"ALL2", true}}) {
      TypeGroupeKrT G{};
      G.Ident = Ident;
      G.NOM = Nom;
      G.GAEV = GAEV;
      FTables.XiGroupeKrT->Creer(G);
    }
    for (const Cardinal Ident : {30u, 31u}) {
      TypeCoursKrT K{};
      K.Ident = Ident;
      K.Place = Ident == 30 ? 4 : 8;
      K.Duree = 2;
      K.IdentMatiereKrT = 1;
      K.IdentCoursKRT = Ident + 1000;
      K.DomaineCours.InclureIntervalle(1, 10);
      K.TypeImport = TI_ImporterCours;
      FTables.XiCoursKrT->Creer(K);
      for (const auto& [Genre, Ressource] : {std::pair{TypeGenreRessource::Classe, 10u}, std::pair{Professeur, 3u}}) {
        TypeRelationCoursKrT R{};
        R.Ident = Ident * 10 + static_cast<Cardinal>(Genre);
        R.IdentCoursKrT = Ident;
        R.GenreRessource = Genre;
        R.IdentRessourceKrT = Ressource;
        FTables.XiRelationCoursKrT->Creer(R);
      }
    }
  }

  std::unique_ptr<TEnvironnementBasesAnciennes> FEnvironnement;
  TRef<TInstanciateurBaseStockee> FInstanciateur;
  TNetBase* FNet = nullptr;
  Integer FAncienne = 0;
  const String FNom = FDossier.Fichier("ecole.vlt");
  TTablesKrT FTables;
  std::unique_ptr<TContexteImportKrT> FContexte;
};

TEST_F(AnnulationImportKrT, EchecAnnuleParLAppelantLaisseLeFichierInchange) {
  const auto Avant = Ecrite();
  ASSERT_TRUE(Avant.count("ecole.vlt"));
  ASSERT_EQ(Ecrite(), Avant) << "written twice unchanged: the same bytes";
  struct Cas {
    const char* Nom;
    Byte Genre;
    TypeSetDonneeImportKRT Donnees;
    std::function<bool()> Cours;
    Integer InterrompreAuCours;  // the course before which an interruption is asked, 0 for none
    bool Exception;
  };
  const Cas LCas[] = {
      {"build: the course creation fails", cGenreImportConstructionKRT, {I_KRT_Tout}, [] { return true; }, 0, false},
      {"build: interrupted between two courses", cGenreImportConstructionKRT, {I_KRT_Tout}, {}, 2, false},
      {"build: an exception of the server's family", cGenreImportConstructionKRT, {I_KRT_Tout},
       []() -> bool { throw Exception(u"Import impossible"); }, 0, true},
      {"recovery of courses: its correspondence screen cancelled (no choices)", cGenreImportRecuperationKRT,
       {I_KRT_Cours}, {}, 0, false},
  };
  for (const Cas& X : LCas) {
    SCOPED_TRACE(X.Nom);
    RemplirExport();
    FContexte->Genre = X.Genre;
    FContexte->Donnees = X.Donnees;
    FContexte->DomaineImportCours = {};
    FContexte->DomaineImportCours.InclureIntervalle(1, 52);
    if (X.Cours) FContexte->CreerCoursKrT = X.Cours;
    else FContexte->CreerCoursKrT = [&] { return CreerCoursKrT(*FContexte); };
    Integer Demandes = 0;
    FContexte->InterruptionDemandee = [&] { return X.InterrompreAuCours != 0 && ++Demandes == X.InterrompreAuCours; };
    String Message;
    FContexte->AfficherMessage = [&](const String& M) { Message = M; };
    const TRef<ITransactionBase> T = Transactions().DebuterTransaction(cModeTransactionNormal);
    const bool Echec = X.Genre == cGenreImportConstructionKRT ? ConstruireBaseDepuisKrT(*FContexte) : RecupererDonneesKrT(*FContexte);
    EXPECT_TRUE(Echec);
    EXPECT_NE(Ecrite(), Avant) << "the run did write before it failed";
    if (Echec) T->Annuler(); else T->Valider();
    EXPECT_EQ(Ecrite(), Avant);
    EXPECT_EQ(Message, X.Exception ? u"Import impossible" : u"");
    // The product's links written by the run are cleared for the next case.
    LibererTablesKrT(FTables);
    CreerTablesKrT(FTables);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
