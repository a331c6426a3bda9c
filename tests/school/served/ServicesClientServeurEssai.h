// Recording stand-ins of the services that the client/server base and the login duplicator
// call, published for the life of a test. Each call is recorded as "Operation person-or-record"
// ("ModifierLoginCAS 2"); the login changes act on the real tables (the login table refusing a
// second record of the same login, kind and connection kind, as the service does), so that a
// refused login is what the duplicator cures. A test can refuse every login change (an incurable
// refusal) or the changes of chosen contact records.
#pragma once

#include <set>
#include <vector>

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/people/ServicesBaseClientServeur.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {

// Nearly every override first appends its call to FAppels; those for logins and telephones then
// read a record, change it and write it back through the base's own tables. Calls that name a
// person go through Champ, which turns the table class, the person's number and the login kind
// into the number of a login record, while Affecter stores a new number in the person. Since the
// entry is written before a refusal is checked, a refused call appears in the list too. The
// refusal settings are read at each call, so a test may change them between two calls.
class TServicesClientServeurEssai : public TObjetInterfacable, public virtual IServicesBaseClientServeur {
  QV_INTERFACES(TObjetInterfacable, IServicesBaseClientServeur)
 public:
  TServicesClientServeurEssai() : TObjetInterfacable(true) {}

  void SupprimerAuthentifiant(TBaseXi* ABase, Cardinal N) override {
    Noter(u"SupprimerAuthentifiant", N);
    Logins(ABase).Supprimer(N);
  }
  void ModifierMotDePasseEnHexa(TBaseXi* ABase, Cardinal N, const String& AHexa) override {
    Noter(u"ModifierMotDePasseEnHexa", N);
    TypeAuthentifiant A = Logins(ABase).Lire(N);
    A.MotDePasse.DepuisHexa(AHexa);
    Logins(ABase).Modifier(N, A);
  }
  void ModifierAuthentifiant(TBaseXi* ABase, Cardinal N, const TypeAuthentifiant& A, bool) override {
    Noter(u"ModifierAuthentifiant", N);
    if (FRefuserLogins) throw Exception(u"refusé");
    TypeAuthentifiant Nouveau = A;
    // The incoming content replaces the whole record except Ident, which is taken from the stored
    // record so that the login keeps its identity whatever A carries.
    Nouveau.Ident = Logins(ABase).Lire(N).Ident;
    Logins(ABase).Modifier(N, Nouveau);
  }
  void AffecterAuthentifiantInitialDeGenre(TBaseXi* ABase, const TClasse& ATable, Cardinal N,
                                           TypeGenreAuthentifiant AGenre) override {
    Noter(u"AffecterAuthentifiantInitialDeGenre", N);
    // The table is recognised by the address of its class object, and the connection kind follows
    // from it. With a class other than these three the call is recorded and nothing changes.
    if (&ATable == &TXiEleve_Reference::Classe()) Affecter(ABase, Eleves(ABase), N, AGenre, GConnex_Eleves);
    if (&ATable == &TXiProfesseur::Classe())
      Affecter(ABase, *ABase->ChercherTable<TXiProfesseur>(), N, AGenre, GConnex_PersonnelProfs);
    if (&ATable == &TXiInspecteurPedagogique::Classe())
      Affecter(ABase, *ABase->ChercherTable<TXiInspecteurPedagogique>(), N, AGenre, GConnex_Academie);
  }
  // Replaces the login that the person's field for this kind points to. The " de" in the entry
  // marks N as a person: "ModifierAuthentifiant de 2" concerns person 2, "ModifierAuthentifiant 2"
  // login record 2.
  void ModifierAuthentifiantPersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal N, TypeGenreAuthentifiant AGenre,
                                     const TypeAuthentifiant& A) override {
    Noter(String(u"ModifierAuthentifiant") + Suffixe(AGenre) + u" de", N);
    if (FRefuserLogins) throw Exception(u"refusé");
    const Cardinal Login = Champ(ABase, ATable, N, AGenre);
    TypeAuthentifiant Nouveau = A;
    Nouveau.Ident = Logins(ABase).Lire(Login).Ident;
    Logins(ABase).Modifier(Login, Nouveau);
  }
  void ModifierLoginPersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal N, TypeGenreAuthentifiant AGenre,
                             const String& AHexa) override {
    Noter(String(u"ModifierLogin") + Suffixe(AGenre), N);
    if (FRefuserLogins) throw Exception(u"refusé");
    const Cardinal Login = Champ(ABase, ATable, N, AGenre);
    // The record is read first so that the password and the other fields are written back
    // unchanged with the new login.
    TypeAuthentifiant A = Logins(ABase).Lire(Login);
    A.Login.DepuisHexa(AHexa);
    Logins(ABase).Modifier(Login, A);
  }
  void ModifierMotDePassePersonne(TBaseXi* ABase, const TClasse& ATable, Cardinal N, const String& AHexa,
                                  bool AMasquer) override {
    Noter(u"ModifierMotDePasse", N);
    // The password is that of the GAut_Dorvan login, for which ChampDe falls through to
    // NumeroAuthentifiant; the person's other logins keep theirs.
    const Cardinal Login = Champ(ABase, ATable, N, GAut_Dorvan);
    TypeAuthentifiant A = Logins(ABase).Lire(Login);
    A.MotDePasse.DepuisHexa(AHexa);
    A.MasquerMDP = AMasquer;
    Logins(ABase).Modifier(Login, A);
  }
  TRef<IResultat> ModifierDateFinRelationsEleve(TBaseXi*, const TCardinalDynArray& ANumeros, TDateTime,
                                                TypeOptionOperationTableau) override {
    // The number recorded is how many relations were passed, not a record: three of them give
    // "ModifierDateFinTableau 3". No relation is changed, and the caller gets an empty reference.
    Noter(u"ModifierDateFinTableau", static_cast<Cardinal>(ANumeros.size()));
    return {};
  }
  void ModifierTelephonePortable(TBaseXi* ABase, Cardinal N, const TypeTelephonePortable& ATelephone) override {
    Noter(u"ModifierTelephonePortable", N);
    // N is the contact record's own number. Throwing before the read leaves the stored telephone
    // as it was.
    if (FRefusCoordonnees.count(N)) throw Exception(u"refusé");
    TypeCoordonnees C = ABase->ChercherTable<TXiCoordonnees>()->Lire(N);
    C.TelephonePortable = ATelephone;
    ABase->ChercherTable<TXiCoordonnees>()->Modifier(N, C);
  }
  void ModifierSMSAutorise(TBaseXi*, Cardinal N, bool) override { Noter(u"ModifierSMSAutorise", N); }
  void SupprimerCivilite(TBaseXi*, Cardinal N) override { Noter(u"SupprimerCivilite", N); }
  void SupprimerNiveau(TBaseXi*, Cardinal N) override { Noter(u"SupprimerNiveau", N); }
  void ModifierPilierDeCompetenceMetaMatiere(TBaseXi*, Cardinal N, Cardinal APilier) override {
    // Both numbers go into the entry: N = 5 and APilier = 3 give "ModifierPilierDeCompetence 5 3".
    Noter(u"ModifierPilierDeCompetence " + IntToStr(N), APilier);
  }
  void ModifierEmailAutoriseEleve(TBaseXi*, Cardinal N, bool) override { Noter(u"ModifierEmailAutorise", N); }
  // A question rather than an operation, so it leaves no entry in FAppels.
  bool OffreServiceFichierExterne(TBaseXi*) override { return FOffreFichiersExternes; }
  void SupprimerFichiersObsoletes(TBaseXi*) override { FAppels.push_back(u"SupprimerFichiersObsoletes"); }
  void RollBackFichiersExternes(TBaseXi*) override { FAppels.push_back(u"RollBack"); }
  void SupprimerRollBackInformationsFichiersExternes(TBaseXi*) override {
    FAppels.push_back(u"SupprimerRollBackInformations");
  }

  // Entries stand in call order. Nothing here empties the list, so a check on a later step must
  // clear it or count the earlier entries.
  std::vector<String> FAppels;
  bool FOffreFichiersExternes = true;
  // Stops ModifierAuthentifiant, ModifierAuthentifiantPersonne and ModifierLoginPersonne.
  // Passwords, deletions and the assignment of initial logins still go through.
  bool FRefuserLogins = false;
  std::set<Cardinal> FRefusCoordonnees;

 private:
  void Noter(const String& AOperation, Cardinal N) { FAppels.push_back(AOperation + u" " + IntToStr(N)); }
  static const char16_t* Suffixe(TypeGenreAuthentifiant AGenre) {
    // AGenre is used directly as the index, so the order here must follow the numeric values of
    // the enumeration, and a new kind needs its own entry.
    static const char16_t* const L[] = {u"", u"ENT", u"CAS", u"Dastrel"};
    return L[AGenre];
  }
  static TXiAuthentifiant& Logins(TBaseXi* ABase) { return *ABase->ChercherTable<TXiAuthentifiant>(); }
  // The students' table through its written part (its own tests include its header).
  static TXiEleve_Base& Eleves(TBaseXi* ABase) {
    // The cast is not checked at run time: it relies on the table found under this class object
    // deriving from TXiEleve_Base.
    return *static_cast<TXiEleve_Base*>(ABase->ChercherTable(TXiEleve_Reference::Classe()));
  }
  // Returns a reference into the caller's record, so the same choice of field serves for reading
  // in ChampTable and for writing in Affecter.
  template <class T>
  static Cardinal& ChampDe(T& APersonne, TypeGenreAuthentifiant AGenre) {
    if (AGenre == GAut_ENT) return APersonne.NumeroAuthentifiantENT;
    if (AGenre == GAut_CAS) return APersonne.NumeroAuthentifiantCAS;
    // Lets the template compile for a person type that has no Dastrel field; for such a type this
    // kind ends at the last return.
    if constexpr (requires { APersonne.NumeroAuthentifiantDastrel; })
      if (AGenre == GAut_Dastrel) return APersonne.NumeroAuthentifiantDastrel;
    return APersonne.NumeroAuthentifiant;
  }
  template <class TTable>
  static Cardinal ChampTable(TTable& ATable, Cardinal N, TypeGenreAuthentifiant AGenre) {
    auto P = ATable.Lire(N);
    // The reference points into the local copy P, but the return type is a plain Cardinal, so the
    // number is copied out before P disappears.
    return ChampDe(P, AGenre);
  }
  static Cardinal Champ(TBaseXi* ABase, const TClasse& ATable, Cardinal N, TypeGenreAuthentifiant AGenre) {
    if (&ATable == &TXiEleve_Reference::Classe()) return ChampTable(Eleves(ABase), N, AGenre);
    if (&ATable == &TXiProfesseur::Classe()) return ChampTable(*ABase->ChercherTable<TXiProfesseur>(), N, AGenre);
    // Any class that is neither the students' nor the teachers' is taken as the inspectors', so
    // callers must pass one of the three.
    return ChampTable(*ABase->ChercherTable<TXiInspecteurPedagogique>(), N, AGenre);
  }
  // A new record of that kind (a generated login) for the field, or the CAS field cleared.
  template <class TTable>
  static void Affecter(TBaseXi* ABase, TTable& Table, Cardinal N, TypeGenreAuthentifiant AGenre,
                       TypeGenreConnexion AConnexion) {
    auto P = Table.Lire(N);
    // Stays 0 for GAut_CAS, which is how that field is cleared without creating a login.
    Cardinal Nouveau = 0;
    if (AGenre != GAut_CAS) {
      TypeAuthentifiant A;
      Logins(ABase).InitialiserAuthentifiant(AGenre, AConnexion, A);
      A.Login = GenererLoginSelonGenre(Logins(ABase), P.Nom, P.Prenom, AGenre, AConnexion);
      Nouveau = Logins(ABase).Creer(A);
    }
    // The login record exists before its number is put in P, and only Modifier on the next line
    // makes the person's stored record point to it.
    ChampDe(P, AGenre) = Nouveau;
    Table.Modifier(N, P);
  }
};

// Publishes one recorder under the interface's IID on construction and withdraws it on
// destruction, so the tested code finds it for exactly this object's scope. Withdrawal goes by IID
// alone, which is why copying is forbidden: a destroyed copy would withdraw the services while the
// first object still needs them. Tests reach the entries and refusal settings through the arrow
// operator.
class TServicesClientServeurPublies {
 public:
  TServicesClientServeurPublies() {
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesBaseClientServeur::IID, TRef<IInterface>(FServices));
  }
  ~TServicesClientServeurPublies() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesBaseClientServeur::IID);
  }
  TServicesClientServeurPublies(const TServicesClientServeurPublies&) = delete;
  TServicesClientServeurPublies& operator=(const TServicesClientServeurPublies&) = delete;
  TServicesClientServeurEssai* operator->() const { return FServices.get(); }

 private:
  TRef<TServicesClientServeurEssai> FServices{Construire<TServicesClientServeurEssai>()};
};

}  // namespace test
}  // namespace qv
