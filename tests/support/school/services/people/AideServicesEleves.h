// What the tests of the students' and addresses' services share: a school base with what a
// student requires besides his login records, the login records' service, the students' services
// and the stand-ins, all in one proxy list.
#pragma once

#include <gtest/gtest.h>

#include "core/objets/Duree.h"

#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/services/people/ServiceEleve.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/services/people/I_ServiceProfesseur.h"

namespace qv {
namespace test {

class ServicesEleves : public ::testing::Test {
 protected:
  ServicesEleves() {
    PreparerEleves(*FBase);
    CreerServicesPersonnes(&FEnvironnement.FListe, nullptr, FBase.get());
    CreerEnregistreursEnseignement(&FEnvironnement.FListe, FBase.get());
  }

  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  // A table of the base, and an article of it made from its empty record changed by AChanger.
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  static TypeDuree Heures(double AValeur) {
    TypeDuree D;
    D.FValeur = AValeur;
    return D;
  }
  TRef<IServiceEleve> ServiceDesEleves() { return GetServiceEleve(Liste()); }
  TRef<IServiceCoordonnees> ServiceDesAdresses() { return GetServiceCoordonnees(Liste()); }
  // The calls a recording stand-in of interface I received.
  template <class I>
  std::vector<TAppelEnregistre> Appels() {
    return dynamic_cast<TServiceEnregistreur&>(*ServiceDeListe<I>(Liste())).Appels();
  }

  // The standard report template and report card every class takes, of ident 1.
  void CreerReleveEtBulletinStandards() {
    TypeMaquetteReleve M{};
    M.Ident = 1;
    FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(FBase->Table<TXiMaquetteReleve>()->CreerArticleSansControle(M));
    TypeBulletin B{};
    B.Ident = 1;
    FBase->Table<TXiBulletin>()->SetNumeroBulletinStandard(FBase->Table<TXiBulletin>()->CreerArticleSansControle(B));
  }

  // A student created by the service.
  Cardinal Eleve(const String& ANom, const String& APrenom = u"Marie", TDateTime ADate = 40000) {
    Cardinal N = 0;
    ServiceDesEleves()->Creer(ANom, APrenom, ADate, N);
    return N;
  }
  TypeEleve LireEleve(Cardinal ANumero);
  // An address with this mobile code and e-mail.
  Cardinal Adresse(const String& AIndicatif = u"", const String& AEmail = u"") {
    TypeCoordonnees C;
    Adresses().InitialiserContenu(C);
    C.TelephonePortable.Indicatif = AIndicatif;
    C.Email = AEmail;
    Cardinal N = 0;
    ServiceDesAdresses()->CreerSurModele(C, N);
    return N;
  }
  // The student gets that address.
  void DonnerAdresse(Cardinal AEleve, Cardinal AAdresse) { ServiceDesEleves()->ModifierCoordonnees(AEleve, AAdresse, false); }

  // The message of what the call raises; "(rien)" when it raises nothing.
  template <class TAppel>
  String Message(TAppel&& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"(rien)";
  }

  // The students' table as its written part declares it. Defined apart (AideServicesEleves.cpp),
  // as are LireEleve and PreparerProfesseursServis, so that the tests that use the fixture
  // include the students' and teachers' tables only if they name them.
  TXiEleve_Base& Eleves();
  TXiCoordonnees& Adresses() { return *FBase->Table<TXiCoordonnees>(); }
  TXiAuthentifiant& Logins() { return *FBase->Table<TXiAuthentifiant>(); }
  // The teachers made and deleted through their service: the first built-in rights profile and a
  // blank teacher, the forbidden values declared.
  void PreparerProfesseursServis();
  Cardinal ProfesseurServi(const String& ANom) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    return N;
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
};

}  // namespace test
}  // namespace qv
