// What the tests of the guardians' tables share: a school base where students and guardians can
// be created, each guardian with login records of his own.
#pragma once

#include <gtest/gtest.h>

#include "core/base/Chaines.h"

#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {

// Fixture over a fresh base per test. The creation helpers fill a record with the table's
// defaults, overwrite the fields the test cares about and call the checked Creer, so bad input
// throws. The accessors return references into FBase and are valid for as long as the fixture
// lives.
class BaseResponsables : public ::testing::Test {
 protected:
  // Sets up the contact parameters, a default exit regime and one establishment before any helper
  // runs. The two articles are made without checks, so their numbers are given by hand.
  BaseResponsables() {
    FBase->Parametres<TParametresContact>()->InitialiserValeurs();
    TypeRegimeSortie R{};
    R.Ident = 1;
    FBase->Table<TXiRegimeSortie>()->SetNumeroRegimeSortieParDefaut(FBase->Table<TXiRegimeSortie>()->CreerArticleSansControle(R));
    TypeEtablissementBase E{};
    E.Ident = 1;
    FBase->Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
  }

  // The counter is raised before use, giving login1, login2 and so on, so no two records made here
  // in one test share a login text.
  Cardinal Login(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
    TypeAuthentifiant A;
    Logins().InitialiserAuthentifiant(AGenre, AConnexion, A);
    A.Login.SetValeur(u"login" + IntToStr(static_cast<Integer>(++FLogins)));
    return Logins().Creer(A);
  }
  // Uses up two login records, one per kind, so the first student of a test takes login1 and
  // login2.
  Cardinal Eleve(const String& ANom) {
    TypeEleve E;
    Eleves().InitialiserContenu(E);
    E.Nom = ANom;
    E.InfoNaissance.Date = 40000;
    E.NumeroAuthentifiant = Login(GAut_Dorvan, GConnex_Eleves);
    E.NumeroAuthentifiantENT = Login(GAut_ENT, GConnex_Eleves);
    return Eleves().Creer(E);
  }
  // The returned record is not stored yet, but its two login records already are. A test that
  // counts logins must include them even if the guardian is never created.
  TypeResponsable ModeleResponsable(const String& ANom, const String& APrenoms = u"Jean") {
    TypeResponsable R;
    Responsables().InitialiserContenu(R);
    R.Nom = ANom;
    R.Prenoms = APrenoms;
    R.NumeroAuthentifiant = Login(GAut_Dorvan, GConnex_Resp);
    R.NumeroAuthentifiantENT = Login(GAut_ENT, GConnex_Resp);
    return R;
  }
  // An address or civility of 0 means none.
  Cardinal Responsable(const String& ANom, const String& APrenoms = u"Jean", Cardinal AAdresse = 0, Cardinal ACivilite = 0) {
    TypeResponsable R = ModeleResponsable(ANom, APrenoms);
    R.NumeroCoordonnees = AAdresse;
    R.NumeroCivilite = ACivilite;
    return Responsables().Creer(R);
  }
  // Postal code and town are written even when the caller omits them, so they replace whatever
  // default InitialiserContenu had put there.
  Cardinal Adresse(const String& AAdresse1, const String& ACodePostal = u"", Cardinal AVille = 0) {
    TypeCoordonnees C;
    Adresses().InitialiserContenu(C);
    C.Adresse1 = AAdresse1;
    C.CodePostal = ACodePostal;
    C.NumeroVille = AVille;
    return Adresses().Creer(C);
  }
  // ARang goes straight into ResponsableLegal; left out, it is 0.
  Cardinal Relation(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang = 0) {
    TypeRelationEleveResponsable R{};
    Relations().InitialiserContenu(R);
    R.NumeroEleve = AEleve;
    R.NumeroResponsable = AResponsable;
    R.ResponsableLegal = ARang;
    return Relations().Creer(R);
  }

  TXiAuthentifiant& Logins() { return *FBase->Table<TXiAuthentifiant>(); }
  // The students' table is reached through the TableEleves helper and its base type, unlike the
  // others, which are asked for by their own type.
  TXiEleve_Base& Eleves() { return *TableEleves(*FBase); }
  TXiCoordonnees& Adresses() { return *FBase->Table<TXiCoordonnees>(); }
  TXiResponsable& Responsables() { return *FBase->Table<TXiResponsable>(); }
  TXiRelationEleveResponsable& Relations() { return *FBase->Table<TXiRelationEleveResponsable>(); }
  TXiProfession& Professions() { return *FBase->Table<TXiProfession>(); }
  TXiSituation& Situations() { return *FBase->Table<TXiSituation>(); }
  TXiRelationProfessionSituation& ProfessionsSituations() { return *FBase->Table<TXiRelationProfessionSituation>(); }

  // Built by the member initializer, hence before the constructor body, which already uses it.
  // Owned here and released with the fixture.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  // Number of logins made so far, shared by students, guardians and any derived fixture.
  Cardinal FLogins = 0;
};

}  // namespace test
}  // namespace qv
