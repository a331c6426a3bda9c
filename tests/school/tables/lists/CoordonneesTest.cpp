// Places and addresses: departement codes, towns by name ignoring accents, an address's
// departement and a new address's defaults.
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

#include "core/base/Unicode.h"
#include "tables/XiCS.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Checks, on in-memory tables wired to each other, how places are found and which records are
// refused. The fixture gives the towns the departement table and gives the addresses the contact
// parameters and all three place tables, then has every table declare its references. Each test
// creates its own records and compares lookups with the numbers that creation returned, 0 meaning
// nothing found. Creations that break a unique index or name a missing record are expected to
// throw.
class Coordonnees : public testing::Test {
 protected:
  // References are declared only once all four tables exist, because towns and addresses point at
  // the others.
  Coordonnees() : FVilles(&FDepartements), FCoordonnees(&FContact, &FDepartements, &FPays, &FVilles) {
    FContact.InitialiserValeurs();
    for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{&FDepartements, &FPays, &FVilles, &FCoordonnees})
      T->DeclarerReferences();
  }
  Cardinal Departement(const char16_t* ACode) {
    TypeDepartement D{};
    D.Code = ACode;
    return FDepartements.Creer(D);
  }
  // Departement 0 makes a town without one; any other number must exist in FDepartements or the
  // creation throws.
  Cardinal Ville(const char16_t* ALibelle, Cardinal ADepartement) {
    TypeVille V{};
    V.Libelle = ALibelle;
    V.NumeroDepartement = ADepartement;
    return FVilles.Creer(V);
  }

  // Declaration order matters: members are built in this order and destroyed in reverse, so the
  // tables that FVilles and FCoordonnees point at outlive them.
  TParametresContact FContact;
  TXiDepartement FDepartements;
  TXiPays FPays;
  TXiVille FVilles;
  TXiCoordonnees FCoordonnees;
};

TEST_F(Coordonnees, DepartementParCodeNormalise) {
  const Cardinal LParis = Departement(u"075"), LCorse = Departement(u"2A");
  // The tolerant search drops spaces and ignores case and the leading zero, so " 75 " reaches
  // "075". The exact one compares the stored text and misses it.
  EXPECT_EQ(FDepartements.ChercherParCode(u" 75 "), LParis);
  EXPECT_EQ(FDepartements.ChercherParCode(u"2a"), LCorse);
  EXPECT_EQ(FDepartements.ChercherParCodeExact(u"75"), 0u);
  EXPECT_EQ(FDepartements.ChercherParCode(u"76"), 0u);
  EXPECT_ANY_THROW(Departement(u"075"));  // unique code
}

TEST_F(Coordonnees, VilleSansAccents) {
  const Cardinal LRhone = Departement(u"069");
  const Cardinal LLyon = Ville(u"Lyon", LRhone);
  const Cardinal LEvry = Ville(u"Évry", 0);
  Ville(u"Orléans", 0);
  Ville(u"ORLEANS", LRhone);
  struct TCasVille {
    const char16_t* FNom;
    bool FSansDepartement;
    Cardinal FAttendu;
  };
  // An ambiguous name gives 0 rather than the first match, and a prefix such as "Lyo" is no match.
  const TCasVille LCas[] = {
      {u"lyon", false, LLyon},   {u"LYON", true, 0},       // the flag refuses a town with a departement
      {u"evry", true, LEvry},    {u"Orleans", false, 0},   // two towns alike but for accents and case
      {u"Lyo", false, 0},        {u"Zzz", false, 0},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(FVilles.ChercherParLibelleSansAccents(C.FNom, C.FSansDepartement), C.FAttendu)
        << StringVersUtf8(C.FNom) << " " << C.FSansDepartement;
  EXPECT_EQ(FVilles.ChercherParLibelleEtDepartement(u"Lyon", LRhone), LLyon);
  // Departement 0 is not a wildcard here: Lyon is stored under LRhone, so it is not found.
  EXPECT_EQ(FVilles.ChercherParLibelleEtDepartement(u"Lyon", 0), 0u);
  TCardinalDynArray LNumeros;
  FVilles.NumerosVillesDeDepartement(LRhone, LNumeros);
  // Lyon and ORLEANS; the accented Orléans has no departement and is not counted.
  EXPECT_EQ(LNumeros.size(), 2u);
  EXPECT_ANY_THROW(Ville(u"Lyon", LRhone));  // unique within the departement
  EXPECT_ANY_THROW(Ville(u"Nulle part", 99));  // no such departement
}

TEST_F(Coordonnees, NouvelleAdresseEtSonDepartement) {
  // Set before InitialiserContenu, which takes the dialling code of a new address from these
  // parameters.
  FContact.SetIndicatifTelephonique(u"+32");
  TypeCoordonnees LNeuve{};
  FCoordonnees.InitialiserContenu(LNeuve);
  EXPECT_TRUE(LNeuve.CourrierPapierAutorise);
  EXPECT_FALSE(LNeuve.SMSAutorise || LNeuve.EmailAutorise || LNeuve.AdressePrivee);
  EXPECT_EQ(LNeuve.TelephonePortable.Indicatif, u"+32");

  const Cardinal LRhone = Departement(u"069"), LAin = Departement(u"001");
  const Cardinal LLyon = Ville(u"Lyon", LRhone);
  TypeCoordonnees LParVille = LNeuve, LDirect = LNeuve, LSans = LNeuve;
  LParVille.NumeroVille = LLyon;
  LDirect.NumeroDepartement = LAin;
  // Lyon lies in LRhone while this address names LAin, so the two sources disagree on purpose.
  LDirect.NumeroVille = LLyon;
  const Cardinal NParVille = FCoordonnees.Creer(LParVille), NDirect = FCoordonnees.Creer(LDirect),
                 NSans = FCoordonnees.Creer(LSans);
  // An address without its own departement gets its town's; one that has its own keeps it,
  // whatever the town says. With neither, or for a missing address, the answer is 0.
  EXPECT_EQ(FCoordonnees.DepartementDeCoordonnees(NParVille), LRhone);
  EXPECT_EQ(FCoordonnees.DepartementDeCoordonnees(NDirect), LAin);
  EXPECT_EQ(FCoordonnees.DepartementDeCoordonnees(NSans), 0u);
  EXPECT_EQ(FCoordonnees.DepartementDeCoordonnees(99), 0u);
  EXPECT_EQ(FCoordonnees.VilleDeCoordonnees(NDirect), LLyon);
  EXPECT_EQ(FCoordonnees.VilleDeCoordonnees(99), 0u);
  TCardinalDynArray LNumeros;
  FCoordonnees.NumerosCoordonneesDeVille(LLyon, LNumeros);
  EXPECT_EQ(LNumeros, (TCardinalDynArray{NParVille, NDirect}));
  // The array is reused without clearing: each call replaces the previous content, here two
  // numbers by one.
  FCoordonnees.NumerosCoordonneesDeDepartement(LAin, LNumeros);
  EXPECT_EQ(LNumeros, (TCardinalDynArray{NDirect}));
  // Country 0 lists the addresses that name no country, which is all three.
  FCoordonnees.NumerosCoordonneesDePays(0, LNumeros);
  EXPECT_EQ(LNumeros.size(), 3u);
  LSans.NumeroPays = 42;
  EXPECT_ANY_THROW(FCoordonnees.Creer(LSans));  // no such country
}

TEST_F(Coordonnees, PaysUniques) {
  TypePays P{};
  P.Code = u"FR";
  P.Nom = u"France";
  P.Nationalite = u"française";
  FPays.Creer(P);
  // The name changes but the nationality stays, so it is the nationality that collides.
  P.Nom = u"France métropolitaine";
  P.Nationalite = u"française";
  EXPECT_ANY_THROW(FPays.Creer(P));
  P.Nationalite = u"métropolitaine";
  EXPECT_NO_THROW(FPays.Creer(P));  // the code may repeat
}

}  // namespace
}  // namespace qv
