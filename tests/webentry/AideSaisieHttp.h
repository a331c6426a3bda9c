// What the tests of the web entries over a school base share: a base with its in-memory
// transactions and a proxy list, articles made with the idents the requests name, a journal
// "SaisieHttp" that keeps its lines, and a handler whose work each test gives; for the handlers,
// a school base made the current one with every service of its lists and the web-entry service.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/Unicode.h"
#include "core/config/Journal.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "tests/support/school/stored/core/InstanciateurBaseCourante.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/store/AideStore.h"
#include "webentry/ResultatSaisieHttp.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "webentry/SaisieHttp.h"
#include "webentry/ServiceBrennix.h"
#include "webentry/XmlDonnee.h"

namespace qv {
namespace test {

// A journal that keeps the lines it is given.
class TJournalSaisieEssai : public TCustomJournal {
 public:
  explicit TJournalSaisieEssai(const String& ADossier)
      : TCustomJournal(u"SaisieHttp", ADossier + u"/.log", true, 0, false) {}
  void Journaliser(const String& ATexte) override { FLignes.push_back(ATexte); }
  String GetTypeMime() override { return u"text/plain"; }
  std::vector<String> FLignes;
};

// A handler that records what it is given and does what the test says.
class TSaisieEssai : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;
  std::function<void(const TypeParametresHttpSaisie&, TRef<IResultat>&)> FAction;
  std::vector<TypeParametresHttpSaisie> FAppels;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override {
    FAppels.push_back(AParametres);
    if (FAction) FAction(AParametres, AResultat);
  }
};

class BaseSaisieHttp : public ::testing::Test {
 protected:
  BaseSaisieHttp() { InitialiserSaisieHttp(); }

  template <class TTable, class F>
  Cardinal Article(Cardinal AIdent, F ARemplir) {
    return Article(*FBase->Table<TTable>(), AIdent, ARemplir);
  }
  template <class TTable, class F>
  static Cardinal Article(TTable& ATable, Cardinal AIdent, F ARemplir) {
    typename TTable::TEnregistrement R{};
    ATable.InitialiserContenu(R);
    R.Ident = AIdent;
    ARemplir(R);
    return ATable.CreerArticleSansControle(R);
  }
  // The students' table through its written part (its own tests include its header).
  TXiEleve_Base& Eleves() const { return *TableEleves(*FBase); }
  Cardinal Eleve(Cardinal AIdent, const String& ANom) {
    return Article(Eleves(), AIdent, [&](TypeEleve& E) { E.Nom = ANom; E.Prenom = u"Léa"; });
  }
  Cardinal Responsable(Cardinal AIdent, const String& ANom) {
    return Article<TXiResponsable>(AIdent, [&](TypeResponsable& R) { R.Nom = ANom; });
  }
  Cardinal Professeur(Cardinal AIdent, const String& ANom) {
    return Article<TXiProfesseur>(AIdent, [&](TypeProfesseur& P) { P.Nom = ANom; P.Prenom = u"Jean"; });
  }
  void Lier(Cardinal AEleve, Cardinal AResponsable) {
    TypeRelationEleveResponsable R{};
    FBase->Table<TXiRelationEleveResponsable>()->InitialiserContenu(R);
    R.NumeroEleve = AEleve;
    R.NumeroResponsable = AResponsable;
    FBase->Table<TXiRelationEleveResponsable>()->CreerArticleSansControle(R);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
};

// The handlers' requests over base 1, the current base, whose list holds every service of the
// local lists and the web-entry service with its handlers; the journal keeps its lines.
class BaseCouranteSaisieHttp : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TListeNetBases& L = GetListeBases();
    L.Vider();
    FInstanciateur = Creer<TInstanciateurBaseCourante>();
    L.SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateur.get()));
    L.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
    L.GetNetBase(1);
    SetNumeroBaseCourante(1);
    FBase = GetBaseXiVlt(1);
    PreparerEleves(*FBase);
    PreparerProfesseurs(*FBase);
    FEnvironnement = std::make_unique<TEnvironnementServices>(FBase);
    CreerServicesPersonnes(Liste(), nullptr, FBase);
    TSetupBaseXi::SetServices(FBase, Liste());
    FService = Creer<TServiceBrennix>(Liste(), nullptr, FBase);
    FJournal = std::make_unique<TJournalSaisieEssai>(FDossier.Texte());
  }
  void TearDown() override {
    FJournal.reset();
    FService = {};
    TSetupBaseXi::SetServices(FBase, nullptr);
    FEnvironnement.reset();
    TListeNetBases& L = GetListeBases();
    L.Vider();
    L.SetInstanciateurBase({});
    L.SetMajGlobalesTablesXi({});
    SetNumeroBaseCourante(0);
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement->FListe; }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T>
  Cardinal Ident(Cardinal ANumero) { return Table<T>().IdentDeNumero(ANumero); }
  // An article of T made without checks (test::ArticleEssai), idents from 7000 on.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return test::ArticleEssai<T>(*FBase, FIdentEssai, AChanger);
  }
  // The ident of an article as a request writes it.
  template <class T>
  String Id(Cardinal ANumero) {
    return IntToStr(static_cast<Int64>(Ident<T>(ANumero)));
  }
  // An element ANom naming the article by its ident.
  template <class T>
  String Ref(const String& ANom, Cardinal ANumero) {
    return u"<" + ANom + u" N='" + Id<T>(ANumero) + u"'/>";
  }
  // A pupil made by AChanger, in the class from ADebut to AFin; both articles take the idents
  // that follow AIdent (the students' table named by the caller, who includes its header).
  template <class TEleve = TXiEleve, class F>
  Cardinal EleveDeClasse(Cardinal& AIdent, Cardinal AClasse, TDateTime ADebut, TDateTime AFin, F&& AChanger) {
    const Cardinal Eleve = ArticleEssai<TEleve>(*FBase, AIdent, AChanger);
    ArticleEssai<TXiRelationRessourceEleve>(*FBase, AIdent, [&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = AClasse;
      R.NumeroEleve = Eleve;
      R.DateDebut = ADebut;
      R.DateFin = AFin;
    });
    return Eleve;
  }
  // The pupil in the class, group or part from one date to another.
  Cardinal DansRessource(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut,
                         TDateTime AFin) {
    return Article<TXiRelationRessourceEleve>([&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = AGenre;
      R.NumeroRessource = ARessource;
      R.NumeroEleve = AEleve;
      R.DateDebut = ADebut;
      R.DateFin = AFin;
    });
  }
  // A medium of that origin, of sending or of answer.
  Cardinal Media(const String& ALibelle, TypeOrigineCreationMedia AOrigine, bool AEnvoi) {
    return Article<TXiMedia>([&](TypeMedia& M) {
      M.Libelle = ALibelle;
      M.OrigineCreation = AOrigine;
      M.Envoi = AEnvoi;
    });
  }
  // A course of weeks 1 to 30 taught by the teacher, with that ident and the next for the link.
  Cardinal CoursDeProfesseur(Cardinal AProfesseur, Cardinal AIdent) {
    TypeCours C{};
    Table<TXiCours>().InitialiserContenu(C);
    C.Ident = AIdent;
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal N = Table<TXiCours>().CreerArticleSansControle(C);
    TypeRelationCoursRessource L{};
    L.Ident = AIdent + 1;
    L.NumeroCours = N;
    L.GenreRessource = TypeGenreRessource::Professeur;
    L.NumeroRessource = AProfesseur;
    L.DomaineRelation = C.DomaineCours;
    Table<TXiRelationCoursRessource>().CreerArticleSansControle(L);
    return N;
  }
  // The answer of a request: "ok", the message of a result the service answered, or "leve: "
  // and the message of what it raised.
  String Appeler(const String& ATexte) {
    try {
      TRef<IResultat> R = FService->TraiterSaisiesNet(ATexte, nullptr);
      return R ? R->GetMessage() : String(u"ok");
    } catch (const EResultatSaisieHttp& E) {
      return u"leve: " + E.Message();
    }
  }
  // The answer of a request that gathers its items: {"ok"} for none, the messages of the
  // answer's items, or "leve: " and the message of what the service raised.
  std::vector<String> Messages(const String& ATexte) {
    try {
      TRef<IResultat> R = FService->TraiterSaisiesNet(ATexte, nullptr);
      if (!R) return {u"ok"};
      std::vector<String> L;
      for (const TRef<IResultat>& E : R->GetResultats()) L.push_back(E->GetMessage());
      return L;
    } catch (const EResultatSaisieHttp& E) {
      return {u"leve: " + E.Message()};
    }
  }
  static String Annulation(const String& AMessage) { return u"ResultatSaisieHttp [Annulation] " + AMessage; }
  // A request of that kind in that space from that user (his ident), with a member (element
  // text) and the kind's own elements.
  static String Requete(Integer AGenre, TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& ACorps,
                        const String& AMembre = {}) {
    return u"<R><Saisie G='" + IntToStr(AGenre) + u"'/><Espace G='" + IntToStr(static_cast<Integer>(AEspace)) +
           u"'/><_Signature_><Utilisateur N='" + IntToStr(static_cast<Int64>(AUtilisateur)) + u"'/>" + AMembre +
           u"</_Signature_>" + ACorps + u"</R>";
  }
  // A typed value element.
  static String Valeur(const String& ANom, TypeHttpVariable AType, const String& ATexte) {
    return u"<" + ANom + u" T='" + IntToStr(static_cast<Integer>(AType)) + u"'>" + ATexte + u"</" + ANom + u">";
  }
  // Every journal line in one text.
  String Journal() const {
    String R;
    for (const String& L : FJournal->FLignes) R += L + u"\n";
    return R;
  }

  Cardinal FIdentEssai = 7000;
  TRef<TInstanciateurBaseCourante> FInstanciateur;
  TBaseXiVlt* FBase = nullptr;
  std::unique_ptr<TEnvironnementServices> FEnvironnement;
  TRef<TServiceBrennix> FService;
  std::unique_ptr<TJournalSaisieEssai> FJournal;
};

}  // namespace test
}  // namespace qv
