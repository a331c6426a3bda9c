// What the tests of the web entries over a school base share: a base with its in-memory
// transactions and a proxy list, articles made with the idents the requests name, a journal
// "SaisieHttp" that keeps its lines, and a handler whose work each test gives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/config/Journal.h"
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

}  // namespace test
}  // namespace qv
