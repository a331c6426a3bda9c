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
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "tests/support/school/stored/core/InstanciateurBaseCourante.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/store/AideStore.h"
#include "webentry/ResultatSaisieHttp.h"
#include "school/tables/contacts/TableDor_RelationEleveResponsable.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Professeur.h"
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
  // The article's ident as a request writes it.
  template <class T>
  String Id(Cardinal ANumero) {
    return IntToStr(static_cast<Int64>(Ident<T>(ANumero)));
  }
  // An article of T made without checks from its empty record changed by AChanger, with the next
  // of the test's idents (FIdentEssai).
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdentEssai, AChanger);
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

  TRef<TInstanciateurBaseCourante> FInstanciateur;
  TBaseXiVlt* FBase = nullptr;
  std::unique_ptr<TEnvironnementServices> FEnvironnement;
  TRef<TServiceBrennix> FService;
  Cardinal FIdentEssai = 60000;
  std::unique_ptr<TJournalSaisieEssai> FJournal;
};

}  // namespace test
}  // namespace qv
