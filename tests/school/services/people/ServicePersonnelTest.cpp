// The staff members through the services of a school base: deleting a login record, a rights
// profile or an address that a member holds looks after the member; a refusal changes nothing.
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/school/services/people/AideJournalPersonnesStandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/base/Chaines.h"

#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/life/ServicesStatsInternet.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/people/ServiceAutorisationPersonnel.h"
#include "school/services/people/ServiceInspecteurPedagogique.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/stored/people/DuplicateurAuthentifiant.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"

namespace qv {
namespace {

using namespace test;  // the journal of the stand-ins

// Fixture for the staff tests. A test acts through a service taken from Liste() and reads the
// outcome back from the tables of FBase, so what is checked is the stored record and not the
// service's answer. Membre writes a member straight into the table with three login records, while
// Cree goes through the staff service and leaves the CAS number at 0.
class ServicePersonnel : public test::ServicesEleves {
 protected:
  ServicePersonnel() {
    // Has to come before the call to Profil below, which fetches this very service from Liste() to
    // create its record.
    Creer<TServiceAutorisationPersonnel>(Liste(), FBase.get(), FBase->Table<TXiAutorisationPersonnel>());
    FProfil1 = Profil(u"Profil 1");
    // FProfil1 is both protected and the default. The protected record is the one whose deletion
    // must be refused, and the default is what members get on creation or when their own profile
    // is deleted.
    Profils().ProtegerArticle(FProfil1);
    Profils().SetNumeroProfilParDefaut(FProfil1);
  }
  // Writes the login record straight into the table, with the staff connection kind whatever the
  // login kind is. Callers give a different text for each record, usually a name plus a one-letter
  // suffix.
  Cardinal Login(const char16_t* ALogin, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant A;
    Logins().InitialiserAuthentifiant(AGenre, GConnex_PersonnelProfs, A);
    A.Login.SetValeur(ALogin);
    return Logins().Creer(A);
  }
  // Goes through the rights service, so its checks apply. N starts at 0, which is what the caller
  // gets if the service does not write a number.
  Cardinal Profil(const char16_t* ALibelle) {
    Cardinal N = 0;
    GetServiceAutorisationPersonnel(Liste())->Creer(ALibelle, N);
    return N;
  }
  // Gives the member one login record of each kind. For "Roche" the texts are RocheP, RocheE and
  // RocheC, so two members need different ANom values; the first name is the same for all.
  Cardinal Membre(const char16_t* ANom, Cardinal AAdresse = 0, Cardinal AProfil = 0) {
    TypePersonnel P;
    Personnels().InitialiserContenu(P);
    P.Nom = ANom;
    P.Prenom = u"Jeanne";
    P.NumeroAuthentifiant = Login((String(ANom) + u"P").c_str(), GAut_Dorvan);
    P.NumeroAuthentifiantENT = Login((String(ANom) + u"E").c_str(), GAut_ENT);
    P.NumeroAuthentifiantCAS = Login((String(ANom) + u"C").c_str(), GAut_CAS);
    P.NumeroCoordonnees = AAdresse;
    // Without a profile given, the number set by InitialiserContenu is kept rather than
    // overwritten with 0.
    if (AProfil) P.NumeroAutorisation = AProfil;
    return Personnels().Creer(P);
  }
  TXiPersonnel& Personnels() { return *FBase->Table<TXiPersonnel>(); }
  TRef<IServicePersonnel> Service() { return GetServicePersonnel(Liste()); }
  // A member created by the service.
  Cardinal Cree(const String& ANom, const String& APrenom = u"Paul") {
    Cardinal N = 0;
    Service()->Creer(ANom, APrenom, N);
    return N;
  }
  // Ident comes from the current record count: the first class gets 700 and the name C700, the
  // second 701 and C701. The class is stored without the table's checks, since only its existence
  // matters here. Create the classes before the member if he is to be linked to them.
  Cardinal Classe() {
    TypeClasse C{};
    C.Ident = 700 + FBase->Table<TXiClasse>()->NombreArticles();
    C.Nom = u"C" + IntToStr(C.Ident);
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  // Goes through the service, so a name already taken throws here, even when the kind differs.
  Cardinal Fonction(const String& ANom, TypeGenreFonctionPersonnel AGenre) {
    Cardinal N = 0;
    GetServiceFonctionPersonnel(Liste())->Creer(ANom, AGenre, N);
    return N;
  }
  TXiRelationPersonnelRessource& Liens() { return *FBase->Table<TXiRelationPersonnelRessource>(); }
  TypeAuthentifiant LoginDe(Cardinal ANumero) { return Logins().Lire(ANumero); }
  // Checks the exact text of the refusal, which EXPECT_THROW cannot do. An exception that does not
  // derive from Exception is not caught here and fails the test by itself.
  static void AttendreRefus(const std::function<void()>& AAppel, const String& AMessage) {
    try {
      AAppel();
      // Reached only when the call returned normally. It records a failure and the test goes on.
      ADD_FAILURE() << "aucune exception";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), AMessage);
    }
  }
  TXiAutorisationPersonnel& Profils() { return *FBase->Table<TXiAutorisationPersonnel>(); }
  Cardinal FProfil1 = 0;
};

// One case per login kind, with the member's field given as a pointer to member so that the same
// steps serve all three. Deleting the record must leave the member with a fresh one of the same
// kind, except for CAS.
TEST_F(ServicePersonnel, SupprimerUnAuthentifiantDonneAuMembreUnNouvelAuthentifiantDuMemeGenre) {
  struct TCas {
    TypeGenreAuthentifiant Genre;
    Cardinal TypePersonnel::*Champ;
  };
  for (const TCas& C : {TCas{GAut_Dorvan, &TypePersonnel::NumeroAuthentifiant},
                        {GAut_ENT, &TypePersonnel::NumeroAuthentifiantENT},
                        {GAut_CAS, &TypePersonnel::NumeroAuthentifiantCAS}}) {
    SCOPED_TRACE(int(C.Genre));
    // The letter added after Durand depends on the kind, so each pass makes a member and login
    // texts that do not collide with those of the pass before.
    const Cardinal M = Membre((u"Durand" + String(1, char16_t(u'A' + C.Genre))).c_str());
    const Cardinal Ancien = Personnels().Lire(M).*C.Champ;
    GetServiceAuthentifiant(Liste())->Supprimer(Ancien);
    EXPECT_FALSE(Logins().ArticleExiste(Ancien));
    const Cardinal Nouveau = Personnels().Lire(M).*C.Champ;
    // The CAS record is optional: none is made in its place.
    if (C.Genre == GAut_CAS) {
      EXPECT_EQ(Nouveau, 0u);
      // For CAS a number of 0 is the expected end, so the checks on a replacement record below do
      // not apply.
      continue;
    }
    // Fatal on purpose: the lines below read the record of this number, which makes no sense for
    // 0.
    ASSERT_NE(Nouveau, 0u);
    EXPECT_NE(Nouveau, Ancien);
    EXPECT_EQ(Logins().Lire(Nouveau).GenreAuthentifiant, C.Genre);
    // The connection kind has to survive as well: a replacement of the right login kind but for
    // another sort of user would be wrong.
    EXPECT_EQ(Logins().Lire(Nouveau).GenreConnexion, GConnex_PersonnelProfs);
  }
}

// Two members hold the profile, so a service that moved only the first one it found would fail on
// the second.
TEST_F(ServicePersonnel, SupprimerUnProfilRendProfil1AuxMembres) {
  const Cardinal Profil2 = Profil(u"Profil 2");
  const Cardinal A = Membre(u"Roche", 0, Profil2);
  const Cardinal B = Membre(u"Blanc", 0, Profil2);
  EXPECT_EQ(Personnels().Lire(A).NumeroAutorisation, Profil2);
  GetServiceAutorisationPersonnel(Liste())->Supprimer(Profil2);
  EXPECT_FALSE(Profils().ArticleExiste(Profil2));
  EXPECT_EQ(Personnels().Lire(A).NumeroAutorisation, FProfil1);
  EXPECT_EQ(Personnels().Lire(B).NumeroAutorisation, FProfil1);
  // The built-in profile is refused; its members keep it.
  EXPECT_ANY_THROW(GetServiceAutorisationPersonnel(Liste())->Supprimer(FProfil1));
  EXPECT_EQ(Personnels().Lire(A).NumeroAutorisation, FProfil1);
}

// Covers both outcomes: an address held by a member alone is deleted and his number goes back to
// 0, while one that an inspector also holds is refused and stays on both.
TEST_F(ServicePersonnel, SupprimerUneAdresseEnDetacheLeMembreSaufRefus) {
  const Cardinal Adresse1 = Adresse(u"+33");
  const Cardinal M = Membre(u"Noir", Adresse1);
  ServiceDesAdresses()->Supprimer(Adresse1);
  EXPECT_FALSE(Adresses().ArticleExiste(Adresse1));
  EXPECT_EQ(Personnels().Lire(M).NumeroCoordonnees, 0u);

  // Shared with an inspector, whose address cannot be deleted: nothing changes.
  const Cardinal Adresse2 = Adresse(u"+33");
  // The member is linked to the shared address before the inspector. If the deletion detached him
  // and was then refused without being undone, the last check would read 0 instead of Adresse2.
  const Cardinal N = Membre(u"Vert", Adresse2);
  TypeInspecteurPedagogique I;
  FBase->Table<TXiInspecteurPedagogique>()->InitialiserContenu(I);
  I.Nom = u"Roux";
  I.NumeroAuthentifiant = Login(u"IPR", GAut_Dorvan);
  I.NumeroAuthentifiantENT = Login(u"IPRENT", GAut_ENT);
  I.NumeroCoordonnees = Adresse2;
  // Created through the table, not the inspector service, which refuses a model that names an
  // address a staff member already holds.
  FBase->Table<TXiInspecteurPedagogique>()->Creer(I);
  EXPECT_ANY_THROW(ServiceDesAdresses()->Supprimer(Adresse2));
  EXPECT_TRUE(Adresses().ArticleExiste(Adresse2));
  EXPECT_EQ(Personnels().Lire(N).NumeroCoordonnees, Adresse2);
}

// The reader fills four slots in a fixed order: main login, ENT, CAS, and a last one that stays 0
// for a staff member. An unknown number gives false rather than an exception.
TEST_F(ServicePersonnel, LeDuplicateurLitLesTroisAuthentifiantsDUnMembre) {
  const Cardinal M = Membre(u"Gris");
  const TypePersonnel P = Personnels().Lire(M);
  std::array<Cardinal, 4> Champs{};
  ASSERT_TRUE(LireAuthentifiantsPersonne(&Personnels(), M, Champs));
  // The expected numbers come from the member as stored, and Membre filled all three, so two
  // swapped slots would show.
  EXPECT_EQ(Champs, (std::array<Cardinal, 4>{P.NumeroAuthentifiant, P.NumeroAuthentifiantENT, P.NumeroAuthentifiantCAS, 0}));
  EXPECT_FALSE(LireAuthentifiantsPersonne(&Personnels(), 999, Champs));
}

// Follows what the service adds by itself on creation: two login records but no CAS one, the
// default profile, the general information flag and one link for each class that exists at that
// moment.
TEST_F(ServicePersonnel, CreerDonneLesAuthentifiantsLeProfilEtUnLienParClasse) {
  // Created before any class exists, so he must have no link. The classes made on the next lines
  // are for the second member.
  const Cardinal N0 = Cree(u"Seul");
  EXPECT_TRUE(Liens().ListeDePersonnel(N0).empty());
  const Cardinal C1 = Classe(), C2 = Classe();
  const Cardinal N = Cree(u"Martin");
  const TypePersonnel P = Personnels().Lire(N);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiant).GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiant).GenreConnexion, GConnex_PersonnelProfs);
  // The password is generated by the service, so only its length can be checked, not its text.
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiant).MotDePasse.GetValeur().size(), 6u);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiantENT).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(P.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(P.NumeroAutorisation, FProfil1);
  EXPECT_TRUE(P.DestinataireInfosGenerales);
  EXPECT_EQ(Liens().RessourcesDePersonnel(N, TypeGenreRessource::Classe), (TCardinalDynArray{C1, C2}));
  // The same names again: refused, no login record left behind.
  const Cardinal Avant = Logins().NombreArticles();
  // Cree fills in the same first name by default, so both names match those of the member above.
  EXPECT_ANY_THROW(Cree(u"Martin"));
  EXPECT_EQ(Logins().NombreArticles(), Avant);
  Cardinal Pr = 0;
  Service()->CreerPresident(u"Chef", u"Anne", Pr);
  EXPECT_TRUE(Personnels().Lire(Pr).PresidentConseil);
}

// Follows one member's CAS and ENT logins through creation, change, removal and refusal. Each step
// starts from the state left by the one before, so the order of the blocks matters.
TEST_F(ServicePersonnel, LesIdentifiantsDUnMembre) {
  const Cardinal N = Cree(u"Durand");
  TypeLoginCrypte Login;
  Login.SetValeur(u"SSO1");
  // The service takes the login as the hexadecimal text of its encrypted form, hence EnHexa rather
  // than the plain text. The member has no CAS record yet, so this call has to create one.
  Service()->ModifierLoginCAS(N, Login.EnHexa());
  const Cardinal CAS = Personnels().Lire(N).NumeroAuthentifiantCAS;
  ASSERT_NE(CAS, 0u);
  EXPECT_EQ(LoginDe(CAS).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(LoginDe(CAS).GenreConnexion, GConnex_PersonnelProfs);
  Login.SetValeur(u"SSO2");
  Service()->ModifierLoginCAS(N, Login.EnHexa());
  // The second change must reuse the record: same number, new text. A new record each time would
  // leave the old one behind without an owner.
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, CAS);
  EXPECT_EQ(LoginDe(CAS).Login.GetValeur(), u"SSO2");
  // A workspace login removes the CAS one.
  Login.SetValeur(u"ENT1");
  // Setting the ENT login both clears the member's CAS number and deletes the record behind it,
  // which is why the two are checked separately.
  Service()->ModifierLoginENT(N, Login.EnHexa());
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Logins().ArticleExiste(CAS));
  EXPECT_EQ(LoginDe(Personnels().Lire(N).NumeroAuthentifiantENT).Login.GetValeur(), u"ENT1");
  // The initial CAS record is none.
  const Cardinal Avant = Logins().NombreArticles();
  Service()->AffecterAuthentifiantInitialDeGenre(N, GAut_CAS);
  EXPECT_EQ(Logins().NombreArticles(), Avant);
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, 0u);
  // Not hexadecimal: refused.
  AttendreRefus([&] { Service()->ModifierLoginCAS(N, u"zz"); }, u"Valeur héxadécimale incorrecte");
  // The refused text must not leave a CAS record half made: the number was 0 before the call and
  // has to be 0 after it.
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, 0u);
}

// Checks that the array forms touch only the members listed, and that only a password change moves
// the password date.
TEST_F(ServicePersonnel, LesTableauxDIdentifiantsEtLaDateDuMotDePasse) {
  const Cardinal A = Cree(u"Leroy", u"Anne");
  const Cardinal B = Cree(u"Petit", u"Bruno");
  const Cardinal PA = Personnels().Lire(A).NumeroAuthentifiant;
  const Cardinal PB = Personnels().Lire(B).NumeroAuthentifiant;
  // 1.0 serves as a marker date, set on both records. After a call, a date still equal to 1.0 was
  // not touched and any other value was rewritten.
  GetServiceAuthentifiant(Liste())->ModifierDateModifMDP(PA, 1.0);
  GetServiceAuthentifiant(Liste())->ModifierDateModifMDP(PB, 1.0);
  // Only B is listed. A keeps the marker date, which is checked further down after his login has
  // been changed.
  Service()->AffecterMotDePasseAleatoireTableau({B}, OOT_AnnulerSiErreur);
  const String Nouveau = LoginDe(PB).MotDePasse.GetValeur();
  EXPECT_EQ(Nouveau.size(), 6u);
  // The generated password must hold no lower-case letter; other characters are not restricted by
  // this check.
  for (char16_t C : Nouveau) EXPECT_FALSE(C >= u'a' && C <= u'z');
  EXPECT_NE(LoginDe(PB).DateModifMDP, 1.0);
  // In this mode the login is the name in capitals: Leroy gives LEROY.
  Service()->ModifierLoginSelonModeTableau({A}, MCL_Nom, OOT_AnnulerSiErreur);
  EXPECT_EQ(LoginDe(PA).Login.GetValeur(), u"LEROY");
  // Shows two things at once: the password draw for B did not reach A, and changing a login leaves
  // the password date alone.
  EXPECT_EQ(LoginDe(PA).DateModifMDP, 1.0);
  // Three letters of the name and two of the first name: Leroy and Anne give LER and AN, so LERAN.
  Service()->ModifierLoginSelonModeTableau({A}, MCL_3LettresNomEt2LettresPrenom, OOT_AnnulerSiErreur);
  EXPECT_EQ(LoginDe(PA).Login.GetValeur(), u"LERAN");
  // A member that does not exist has no workspace record: "Modification impossible".
  AttendreRefus([&] { Service()->ModifierLoginENT(B + 50, u"00"); }, u"Modification impossible");
}

// Changing the function also sets rights, depending on the kind of function. Each case gives the
// kind and the two flags expected afterwards.
TEST_F(ServicePersonnel, ModifierFonctionSelonLeGenre) {
  struct TCas {
    // For FP_Aucune the member is given function 0, so no function record is created and this
    // value only labels the case.
    TypeGenreFonctionPersonnel Genre;
    bool Fonction, Sanction, InfosParent;
  };
  int I = 0;
  for (const TCas& C : {TCas{FP_Direction, true, true, true}, {FP_Encadrement, true, false, false},
                        {FP_Aucune, false, false, false}, {FP_VieScolaire, true, false, true}}) {
    SCOPED_TRACE(int(C.Genre));
    const Cardinal N = Cree(u"Membre" + IntToStr(++I));
    // Switched on before the change so that its later value means something: management staff lose
    // it (FP_Encadrement), and so does a member left with no function, while FP_Direction and
    // FP_VieScolaire keep it.
    Service()->ModifierDestinataireInfosParent(N, true);
    // Uses the index already raised on the member's line, so Membre1 goes with Fonction1 and the
    // names never repeat between passes.
    const Cardinal F = C.Fonction ? Fonction(u"Fonction" + IntToStr(I), C.Genre) : 0;
    Service()->ModifierFonction(N, F);
    const TypePersonnel P = Personnels().Lire(N);
    EXPECT_EQ(P.NumeroFonction, F);
    EXPECT_EQ(P.AutoriseSanction, C.Sanction);
    EXPECT_EQ(P.DestinataireInfosParent, C.InfosParent);
  }
}

// The address is made on demand: a new member has none, allowing SMS creates it, and forbidding
// SMS changes that record without removing it.
TEST_F(ServicePersonnel, LAdresseEtLeLienUtilisateur) {
  const Cardinal N = Cree(u"Blanc");
  Service()->ModifierAvecSMS(N, true);
  const Cardinal A = Personnels().Lire(N).NumeroCoordonnees;
  ASSERT_NE(A, 0u);
  EXPECT_TRUE(Adresses().Lire(A).SMSAutorise);
  // Taken after the address was created, so that the next call can be shown to work in place: same
  // number on the member, same count in the table.
  const Cardinal Avant = Adresses().NombreArticles();
  Service()->ModifierAvecSMS(N, false);
  EXPECT_EQ(Personnels().Lire(N).NumeroCoordonnees, A);
  EXPECT_FALSE(Adresses().Lire(A).SMSAutorise);
  EXPECT_EQ(Adresses().NombreArticles(), Avant);
  // The array form counts no success: nothing to report.
  EXPECT_FALSE(Service()->ModifierAvecSMSTableau({N}, true, OOT_ContinuerSiErreur));

  // Number 0 means no user copy, and the state must say so. A real number must move both the
  // stored number and the state.
  Service()->ModifierLienUtilisateur(N, 0);
  EXPECT_EQ(Personnels().Lire(N).EtatLienUtilisateur, ELU_Aucun);
  TypeCopieUtilisateur U{};
  // The copy is stored directly without checks, because only its number is needed for the link.
  U.Ident = 900;
  U.Nom = u"blanc";
  const Cardinal Copie = FBase->Table<TXiCopieUtilisateur>()->CreerArticleSansControle(U);
  Service()->ModifierLienUtilisateur(N, Copie);
  EXPECT_EQ(Personnels().Lire(N).NumeroCopieUtilisateur, Copie);
  EXPECT_EQ(Personnels().Lire(N).EtatLienUtilisateur, ELU_Etabli);
}

// E-mail and mobile phone: the first change makes the address (the text as given), the next
// ones change it in place through the address service (the dialling code normalised).
TEST_F(ServicePersonnel, LEmailEtLePortableCreentLAdressePuisLaModifient) {
  // N starts with an e-mail and M with a phone number, so both ways of creating the address are
  // covered.
  const Cardinal N = Cree(u"Vert"), M = Cree(u"Brun");
  Service()->ModifierEmail(N, u"vert@ecole.fr", true);
  const Cardinal A = Personnels().Lire(N).NumeroCoordonnees;
  ASSERT_NE(A, 0u);
  EXPECT_EQ(Adresses().Lire(A).Email, u"vert@ecole.fr");
  EXPECT_TRUE(Adresses().Lire(A).EmailAutorise);
  // Counted once the address exists: none of the three calls that follow may add another.
  const Cardinal Avant = Adresses().NombreArticles();
  // The code given here does not last: once the 0694 number is set, the address reads back +594
  // instead of +33.
  Service()->ModifierIndicatif(N, u"+33");
  Service()->ModifierTelephonePortable(N, u"0694112233");
  // An empty e-mail is sent with the permission still true, yet EmailAutorise ends false: without
  // an e-mail there is nothing to allow.
  Service()->ModifierEmail(N, u"", true);
  EXPECT_EQ(Adresses().NombreArticles(), Avant);
  EXPECT_EQ(Personnels().Lire(N).NumeroCoordonnees, A);
  EXPECT_EQ(Adresses().Lire(A).TelephonePortable.Numero, u"0694112233");
  EXPECT_EQ(Adresses().Lire(A).TelephonePortable.Indicatif, u"+594");
  EXPECT_FALSE(Adresses().Lire(A).EmailAutorise);

  Service()->ModifierTelephonePortable(M, u"0694112233");
  const Cardinal B = Personnels().Lire(M).NumeroCoordonnees;
  ASSERT_NE(B, 0u);
  EXPECT_EQ(Adresses().Lire(B).TelephonePortable.Numero, u"0694112233");
  // A freshly initialised address gives the default dialling code to compare with. For M the
  // number was written at creation of the address, so the code stays at that default and does not
  // become +594 as it did for N.
  TypeCoordonnees Neuve;
  Adresses().InitialiserContenu(Neuve);
  EXPECT_EQ(Adresses().Lire(B).TelephonePortable.Indicatif, Neuve.TelephonePortable.Indicatif);
  EXPECT_THROW(Service()->ModifierEmail(999, u"x@y.fr", true), EExceptionArticleInexistant);
}

// An address belongs to one member only: naming one already held is refused before any member is
// stored. The same names are then used with no address and the creation goes through.
TEST_F(ServicePersonnel, CreerEntierementRefuseUneAdresseDejaPortee) {
  const Cardinal N = Cree(u"Gris");
  Service()->ModifierAvecSMS(N, true);
  const Cardinal A = Personnels().Lire(N).NumeroCoordonnees;
  const Cardinal Avant = Personnels().NombreArticles();
  // Receives the number of the new member. It is passed to the refused call too, but read only
  // after the one that succeeds.
  Cardinal Cree2 = 0;
  AttendreRefus([&] {
    Service()->CreerEntierement(OCPe_Utilisateur, u"Autre", u"X", 0, 0, 0, 0, A, FProfil1, false, false, true, false,
                                Cree2);
  }, u"Modification impossible");
  EXPECT_EQ(Personnels().NombreArticles(), Avant);
  Service()->CreerEntierement(OCPe_Utilisateur, u"Autre", u"X", 0, 0, 0, 0, 0, FProfil1, true, false, true, false,
                              Cree2);
  EXPECT_TRUE(Personnels().Lire(Cree2).AutoriseSanction);
  // Zeros were passed for the numbers, yet the member ends with a login record, so the service
  // makes one when none is given.
  EXPECT_NE(Personnels().Lire(Cree2).NumeroAuthentifiant, 0u);
}

// Covers the links between a member and his classes, replaced as a whole list, then the rules on
// functions. The classes come first so that the member is created with a link to each.
TEST_F(ServicePersonnel, LesLiensAuxRessourcesEtLesFonctions) {
  const Cardinal C1 = Classe(), C2 = Classe(), C3 = Classe();
  const Cardinal N = Cree(u"Roux");
  const TRef<IServiceRelationPersonnelRessource> S = GetServiceRelationPersonnelRessource(Liste());
  const TCardinalDynArray Avant = Liens().ListeDePersonnel(N);
  // The same three classes in another order count as no change: the link records must be the very
  // same ones, not new ones for the same classes.
  S->AffecterLesResourcesAuPersonnel({C3, C1, C2}, TypeGenreRessource::Classe, N, OOT_AnnulerSiErreur);
  EXPECT_EQ(Liens().ListeDePersonnel(N), Avant);
  // C2 given twice yields a single link, and the links to C1 and C3, not in the list, go.
  S->AffecterLesResourcesAuPersonnel({C2, C2}, TypeGenreRessource::Classe, N, OOT_AnnulerSiErreur);
  EXPECT_EQ(Liens().RessourcesDePersonnel(N, TypeGenreRessource::Classe), (TCardinalDynArray{C2}));
  // An empty list removes every link. It also clears the way for the single creation below, which
  // must succeed once and be refused the second time.
  S->AffecterLesResourcesAuPersonnel({}, TypeGenreRessource::Classe, N, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Liens().ListeDePersonnel(N).empty());
  Cardinal L = 0;
  S->Creer(N, TypeGenreRessource::Classe, C1, L);
  EXPECT_ANY_THROW(S->Creer(N, TypeGenreRessource::Classe, C1, L));

  // Functions: a built-in one is protected; one a member holds cannot be deleted.
  const TRef<IServiceFonctionPersonnel> F = GetServiceFonctionPersonnel(Liste());
  const Cardinal Fixe = Fonction(u"Proviseur", FP_Direction);
  FBase->Table<TXiFonctionPersonnel>()->ProtegerArticle(Fixe);
  EXPECT_ANY_THROW(F->ModifierNom(Fixe, u"Autre"));
  const Cardinal Libre = Fonction(u"Secrétaire", FP_Administratif);
  // The name alone decides: another kind does not make a second Secrétaire acceptable.
  EXPECT_ANY_THROW(Fonction(u"Secrétaire", FP_Autre));
  Service()->ModifierFonction(N, Libre);
  EXPECT_ANY_THROW(F->Supprimer(Libre));
  // Setting the member's function to 0 frees the record. The deletion refused just above then
  // succeeds, which shows that the holder was the only obstacle.
  Service()->ModifierFonction(N, 0);
  F->Supprimer(Libre);
  EXPECT_FALSE(FBase->Table<TXiFonctionPersonnel>()->ArticleExiste(Libre));
}

// Inspectors follow the same login rules as staff members, but their records carry the
// GConnex_Academie connection kind, including the CAS one added later.
TEST_F(ServicePersonnel, LesInspecteursEtLeursIdentifiants) {
  const TRef<IServiceInspecteurPedagogique> S = GetServiceInspecteurPedagogique(Liste());
  auto& Inspecteurs = *FBase->Table<TXiInspecteurPedagogique>();
  Cardinal I = 0;
  S->Creer(u"Morel", u"Eve", I);
  const TypeInspecteurPedagogique R = Inspecteurs.Lire(I);
  EXPECT_TRUE(R.EstExtrait);
  EXPECT_EQ(LoginDe(R.NumeroAuthentifiant).GenreConnexion, GConnex_Academie);
  EXPECT_EQ(LoginDe(R.NumeroAuthentifiant).MotDePasse.GetValeur().size(), 6u);
  EXPECT_EQ(LoginDe(R.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(R.NumeroAuthentifiantCAS, 0u);
  TypeLoginCrypte Login;
  Login.SetValeur(u"SSOI");
  S->ModifierLoginCAS(I, Login.EnHexa());
  EXPECT_EQ(LoginDe(Inspecteurs.Lire(I).NumeroAuthentifiantCAS).GenreConnexion, GConnex_Academie);
  // A model naming a staff member's address or login record: refused, nothing made.
  const Cardinal M = Cree(u"Faure");
  // Gives the member an address, since a new member has none and the model below would otherwise
  // name number 0.
  Service()->ModifierAvecSMS(M, true);
  const Cardinal Avant = Inspecteurs.NombreArticles();
  // One pass for each field a model could borrow from somebody else. The field is cleared by
  // InitialiserContenu in the other pass, so each refusal comes from one cause.
  for (Cardinal TypeInspecteurPedagogique::*Champ :
       {&TypeInspecteurPedagogique::NumeroCoordonnees, &TypeInspecteurPedagogique::NumeroAuthentifiant}) {
    TypeInspecteurPedagogique Modele;
    Inspecteurs.InitialiserContenu(Modele);
    Modele.Nom = u"Autre";
    // The number has to be taken from the matching field of the member, since addresses and login
    // records are numbered in separate tables.
    Modele.*Champ = Champ == &TypeInspecteurPedagogique::NumeroCoordonnees ? Personnels().Lire(M).NumeroCoordonnees
                                                                          : Personnels().Lire(M).NumeroAuthentifiant;
    AttendreRefus([&] { S->CreerSurModele(Modele, I); }, u"Modification impossible");
  }
  // Compared after both passes, so neither refusal may have left an inspector behind.
  EXPECT_EQ(Inspecteurs.NombreArticles(), Avant);
}

// The lists of a deletion or a council operation as the test gives them.
using TListesEssai = std::function<TCardinalDynArray(TypeListePersonnel, Cardinal, Cardinal)>;
// The staff service under test with one thing replaced: where it gets its lists. The order of the
// steps, the checks and the undoing are still those of TServicePersonnel.
class TServicePersonnelListesEssai : public TServicePersonnel {
 public:
  TServicePersonnelListesEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, const TListesEssai* AListes)
      : TServicePersonnel(AListe, ABase), FListes(AListes) {}

 protected:
  // Forwards each request with the member and the council it concerns, so a test's function can
  // answer differently for each of them or check what it was asked.
  TCardinalDynArray Liste(TypeListePersonnel AListe, Cardinal APersonnel, Cardinal AConseil) override {
    return (*FListes)(AListe, APersonnel, AConseil);
  }

 private:
  // Points to the fixture's function and does not own it. It is read at each call, so a test may
  // assign new lists after the service has been created, as the test on council presidents does.
  const TListesEssai* FListes;
};

// The staff service reads the test's lists and the stand-ins note their calls in one journal.
class SuppressionPersonnel : public ServicePersonnel {
 protected:
  SuppressionPersonnel() {
// For IServicePunition this gives Creer<TJournalIServicePunition>(Liste(), FBase.get(),
// &FJournal); with its semicolon, which is why the uses below have none. The list macros take the
// macro's name and apply it to each of their interfaces.
#define QV_JOURNALISER_(I) Creer<TJournal##I>(Liste(), FBase.get(), &FJournal);
    QV_SERVICES_SUIVI_PROVISOIRES_(QV_JOURNALISER_)
    QV_JOURNALISER_(IServiceRelationProfesseurProfesseurGEP)
    QV_JOURNALISER_(IServiceCommunication)
    QV_JOURNALISER_(IServiceSuiviAbsenceRetard)
    QV_SERVICES_EVALUATION_ESSAI_(QV_JOURNALISER_)
    QV_SERVICES_EMPLOI_DU_TEMPS_ESSAI_(QV_JOURNALISER_)
    QV_JOURNALISER_(IServiceInternetRelationActualitePublic)
    QV_JOURNALISER_(IServiceInternetRelationEvenementPublic)
    QV_JOURNALISER_(IServiceInternetEvenement)
    QV_JOURNALISER_(IServiceInternetInfosDiverses)
    QV_JOURNALISER_(IServicePublication)
    QV_JOURNALISER_(IServicePunition)
    QV_JOURNALISER_(IServiceProgrammationPunition)
    QV_JOURNALISER_(IServiceReportPunition)
    QV_JOURNALISER_(IServiceStatsUtilisateurInternet)
    QV_JOURNALISER_(IServiceDossier)
    QV_JOURNALISER_(IServiceSanction)
    QV_JOURNALISER_(IServiceSMSEnvoye)
    QV_JOURNALISER_(IServiceLettreEnvoyee)
    QV_JOURNALISER_(IServiceVisaCahierDeTexte)
#undef QV_JOURNALISER_
    Creer<TServicePersonnelListesEssai>(Liste(), FBase.get(), &FListes);
  }
  // Every list gives one number, 100 + its position, but the resources, which are real.
  TListesEssai FListes = [this](TypeListePersonnel AListe, Cardinal APersonnel, Cardinal) -> TCardinalDynArray {
    // The links to resources are deleted from the real table, so their numbers must be those of
    // real records.
    if (AListe == TypeListePersonnel::Ressources) return Liens().ListeDePersonnel(APersonnel);
    return {100 + Cardinal(AListe)};
  };
  TJournalEssai FJournal;
};

// Runs the full deletion twice, for a member who presides councils and for one who does not, and
// compares the whole journal. Adding, moving or dropping a step in the service means changing the
// expected list here.
TEST_F(SuppressionPersonnel, SupprimerParcourtLesListesDansLOrdrePuisEffaceLeMembre) {
  Classe();
  Classe();
  for (const bool President : {true, false}) {
    SCOPED_TRACE(President);
    FJournal.Appels.clear();
    const Cardinal N = Cree(President ? u"Noir" : u"Beige");
    Service()->ModifierPresidentConseil(N, President);
    Service()->ModifierAvecSMS(N, true);
    TypeLoginCrypte Sso;
    Sso.SetValeur(President ? u"SSO1" : u"SSO2");
    // Creation makes no CAS record, so one is added here; the member then holds all three kinds
    // and the deletion of each can be checked.
    Service()->ModifierLoginCAS(N, Sso.EnHexa());
    // Kept from before the deletion: afterwards the member can no longer be read, and these
    // numbers are needed to look for his address and login records.
    const TypePersonnel P = Personnels().Lire(N);
    ASSERT_EQ(Liens().ListeDePersonnel(N).size(), 2u);
    Service()->Supprimer(N);
    const String M = IntToStr(Integer(N));
    // One entry per call, in the order expected: the interface and method, then the arguments.
    // Most entries start with the number of the list used, while those for letters and SMS carry
    // the member's own number. The real links leave no entry; they are checked on their table
    // below.
    std::vector<String> Attendu = {
        u"IServiceConvocationConseil.SupprimerTableau 101,0",
        u"IServiceIndisponibiliteParticipantConseil.SupprimerTableau 102,0",
        u"IServiceStatsUtilisateurInternet.Supprimer 103",
        u"IServiceVisaCahierDeTexte.SupprimerTableau 104,1",
        u"IServiceCommunication.ModifierPersonnel 105,0",
        u"IServiceDossier.ModifierPersonnel 106,0",
        u"IServiceProgrammationPunition.ModifierSurveillantsTableau 107,0,0,0",
        u"IServicePunition.ModifierDemandeurs 108,0,0",
        u"IServiceReportPunition.ModifierSurveillantsTableau 109,0,0,0",
        u"IServiceSanction.ModifierPersonnel 110,0",
        u"IServiceSuiviAbsenceRetard.ModifierPersonnel 111,0",
        u"IServiceSuiviAbsenceRetard.ModifierPersonnelDeReponse 112,0",
        u"IServicePublication.SupprimerTableau 114,0",
        u"IServiceInternetRelationEvenementPublic.SupprimerTableau 115,0",
        u"IServiceInternetRelationActualitePublic.SupprimerTableau 116,0",
        u"IServiceModificationRessource.SupprimerTableau 117,0",
        u"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire 3," + M,
        u"IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire 3," + M,
        u"IServiceRelationEleveCompetence.ModifierIndividuTableau 118,0,0,1",
        u"IServiceRelationEleveSousItem.ModifierIndividuTableau 119,0,0,1",
        u"IServiceEvaluation.SupprimerTableau 120,1",
        u"IServiceEvaluationHistorique.SupprimerTableau 121,1",
        u"IServiceInternetEvenement.ModifierIndividu 122,0,0",
        u"IServiceInternetInfosDiverses.ModifierNumeroIndividu 123,0,0"};
    // The summons as president go first, and only for a member who presides.
    if (President) Attendu.insert(Attendu.begin(), u"IServiceConvocationConseil.SupprimerTableau 100,0");
    EXPECT_EQ(FJournal.Lignes(), Attendu);
    EXPECT_FALSE(Personnels().ArticleExiste(N));
    EXPECT_TRUE(Liens().ListeDePersonnel(N).empty());
    EXPECT_FALSE(Adresses().ArticleExiste(P.NumeroCoordonnees));
    for (const Cardinal A : {P.NumeroAuthentifiant, P.NumeroAuthentifiantENT, P.NumeroAuthentifiantCAS}) {
      // Without this check a number of 0 would pass the next one without proving that anything was
      // deleted.
      EXPECT_NE(A, 0u);
      EXPECT_FALSE(Logins().ArticleExiste(A));
    }
  }
  // An unknown member is reported by an exception; the deletion does not pass silently over him.
  EXPECT_THROW(Service()->Supprimer(999), EExceptionArticleInexistant);
}

// A stand-in refusing at its step, before, after or long after the real links' deletion: the
// whole deletion is undone.
TEST_F(SuppressionPersonnel, UnRefusEnCoursDeSuppressionLaisseLaBaseIntacte) {
  Classe();
  // Created once and used by all three passes: each refused deletion must leave him complete for
  // the next one.
  const Cardinal N = Cree(u"Noir");
  Service()->ModifierAvecSMS(N, true);
  // The three points of refusal lie near the start, in the middle and at the last step expected by
  // the test above, so the amount of work to undo differs each time.
  for (const char16_t* Echec : {u"IServiceConvocationConseil.SupprimerTableau", u"IServicePublication.SupprimerTableau",
                                u"IServiceInternetInfosDiverses.ModifierNumeroIndividu"}) {
    SCOPED_TRACE(StringVersUtf8(Echec));
    FJournal.Echec = Echec;
    // Counts four real tables together, to be compared as one value after the refusal: members,
    // links, addresses and login records.
    const auto Avant = std::tuple(Personnels().NombreArticles(), Liens().NombreArticles(), Adresses().NombreArticles(),
                                  Logins().NombreArticles());
    EXPECT_THROW(Service()->Supprimer(N), Exception);
    EXPECT_EQ(std::tuple(Personnels().NombreArticles(), Liens().NombreArticles(), Adresses().NombreArticles(),
                         Logins().NombreArticles()),
              Avant);
    EXPECT_TRUE(Personnels().ArticleExiste(N));
    // One class was created, hence one link. The total count alone would not show that the link is
    // still his.
    EXPECT_EQ(Liens().ListeDePersonnel(N).size(), 1u);
  }
}

// Replacing a council's president deletes the old summons and then creates the new one; removing
// him only deletes. The lists are answered by the test, so no council record is needed.
TEST_F(SuppressionPersonnel, LePresidentDUnConseilRemplaceEtEnleve) {
  const Cardinal Ancien = Cree(u"Ancien"), Nouveau = Cree(u"Nouveau");
  Cardinal PresidentActuel = Ancien;
  // Captures by reference, so changing PresidentActuel later changes the answer without assigning
  // the function again.
  FListes = [&](TypeListePersonnel AListe, Cardinal APersonnel, Cardinal AConseil) -> TCardinalDynArray {
    // Runs at every request for a list, and so checks that the service always asks about the
    // council it was given.
    EXPECT_EQ(AConseil, 5u);
    if (AListe == TypeListePersonnel::PresidentDuConseil) return {PresidentActuel};
    // Only the former president has a summons, number 77. For anyone else the list holds 0, which
    // the service must treat as no summons and not try to delete.
    if (AListe == TypeListePersonnel::ConvocationPresident) return {APersonnel == Ancien ? 77u : 0u};
    return {};
  };
  Service()->RemplacerPresidentDuConseilDeClassePar(5, Nouveau);
  const String M = IntToStr(Integer(Nouveau));
  // The order counts: the old summons goes before the new one is made. The second entry names
  // council 5 and ends with the new president's number.
  EXPECT_EQ(FJournal.Lignes(), (std::vector<String>{u"IServiceConvocationConseil.Supprimer 77",
                                           u"IServiceConvocationConseil.CreerObligatoire 5,0," + M}));
  // A president who is no staff member keeps his summons; a member without one loses nothing.
  FJournal.Appels.clear();
  // The president is now somebody the staff table does not know. Only the creation may be noted,
  // with no deletion in front of it.
  PresidentActuel = 999;
  Service()->RemplacerPresidentDuConseilDeClassePar(5, Nouveau);
  // The new president has no summons in the lists, so this call must add nothing to the journal.
  Service()->EnleverPresidentDuConseilDeClasse(5, Nouveau);
  EXPECT_EQ(FJournal.Lignes(), (std::vector<String>{u"IServiceConvocationConseil.CreerObligatoire 5,0," + M}));
  Service()->EnleverPresidentDuConseilDeClasse(5, Ancien);
  EXPECT_EQ(FJournal.Lignes().back(), u"IServiceConvocationConseil.Supprimer 77");
  FJournal.Appels.clear();
  // The new president is checked before anything is done: the exception comes with an empty
  // journal, so the old summons has not been touched.
  EXPECT_THROW(Service()->RemplacerPresidentDuConseilDeClassePar(5, 999), EExceptionArticleInexistant);
  EXPECT_TRUE(FJournal.Appels.empty());
}

// Over the council tables: a member's summons and unavailabilities go with him, a president
// replaced loses his summons (the new one's is only recorded until the councils' service exists).
TEST_F(ServicePersonnel, LesConvocationsEtIndisponibilitesDuMembreSurLesTablesDesConseils) {
  // The records are built from the bottom up, each holding the number of the one before: notation
  // period, session, council with its course, then summons and unavailabilities.
  TypePeriodeNotation LPeriode{};
  LPeriode.Ident = 1;
  LPeriode.Libelle = u"Année";
  TypeSessionConseil LSession{};
  LSession.Ident = 1;
  LSession.NumeroPeriodeNotation = FBase->Table<TXiPeriodeNotation>()->CreerArticleSansControle(LPeriode);
  const Cardinal Session = FBase->Table<TXiSessionConseil>()->CreerArticleSansControle(LSession);
  auto& Conseils = *FBase->Table<TXiConseilDeClasse>();
  auto& Convocations = *FBase->Table<TXiConvocationConseil>();
  auto& Indisponibilites = *FBase->Table<TXiIndisponibiliteParticipantConseil>();
  // A council also needs a course whose status is ConseilDeClasse. Both take the same Ident, which
  // cannot clash since they are in different tables.
  const auto Conseil = [&](Cardinal AIdent) {
    TypeCours C{};
    C.Ident = AIdent;
    C.StatutCours = ConseilDeClasse;
    TypeConseilDeClasse K{};
    K.Ident = AIdent;
    K.NumeroSession = Session;
    K.NumeroCours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
    return Conseils.CreerArticleSansControle(K);
  };
  // Adds a compulsory summons directly in the table and returns its number, leaving the staff
  // service out of the preparation.
  const auto Convoquer = [&](Cardinal AConseil, TypeGenreConvocationConseil AGenre, Cardinal APersonne) {
    TypeConvocationConseil C{};
    C.NumeroConseil = AConseil, C.GenreConvoque = AGenre, C.NumeroConvoque = APersonne, C.EstObligatoire = true;
    return Convocations.Creer(C);
  };
  const Cardinal K1 = Conseil(1), K2 = Conseil(2);
  const Cardinal Ancien = Cree(u"Ancien"), Nouveau = Cree(u"Nouveau"), Autre = Cree(u"Autre");
  Service()->ModifierPresidentConseil(Ancien, true);
  const Cardinal Presidence = Convoquer(K1, GCC_President, Ancien);
  // A second summons for the same person, in another council and not as president: replacing him
  // in K1 must leave it, and only deleting him removes it.
  Convoquer(K2, GCC_AutrePersonnel, Ancien);
  const Cardinal DeLAutre = Convoquer(K2, GCC_AutrePersonnel, Autre);
  TypeIndisponibiliteParticipantConseil I{};
  I.NumeroSession = Session, I.GenreParticipant = PC_Personnel, I.NumeroParticipant = Ancien, I.PlaceFin = 3;
  Indisponibilites.Creer(I);

  Service()->RemplacerPresidentDuConseilDeClassePar(K1, Nouveau);
  // A number of 0 means that no summons matches this role, person and council.
  EXPECT_EQ(Convocations.GetNumeroConvocation(GCC_President, Ancien, K1), 0u);
  const Cardinal Nomme = Convocations.GetNumeroConvocation(GCC_President, Nouveau, K1);
  ASSERT_NE(Nomme, 0u);
  EXPECT_TRUE(Convocations.Lire(Nomme).EstObligatoire);
  // Three were made; the replacement took one away and added one, so there are still three.
  EXPECT_EQ(Convocations.NombreArticles(), 3u);
  (void)Presidence;
  Service()->Supprimer(Ancien);
  // The former president's remaining summons in K2 goes with him. The new president's in K1 and
  // the other member's in K2 are the two left.
  EXPECT_EQ(Convocations.NombreArticles(), 2u);
  EXPECT_TRUE(Convocations.ArticleExiste(DeLAutre));
  EXPECT_EQ(Indisponibilites.NombreArticles(), 0u);
  EXPECT_FALSE(Personnels().ArticleExiste(Ancien));
}

// His timetable publications and his statistics in the school's space go with him; another
// staff member's stay.
TEST_F(ServicePersonnel, SesPublicationsEtStatistiquesInternetPartentAvecLui) {
  // The fixture does not create this service itself, so the test adds it before the deletion that
  // has to use it.
  Creer<TServiceStatsUtilisateurInternet>(Liste(), FBase.get());
  const Cardinal Ancien = Cree(u"Ancien"), Autre = Cree(u"Autre");
  auto& Publications = *FBase->Table<TXiPublication>();
  auto& Stats = *FBase->Table<TXiStatsUtilisateurInternet>();
  // Overwritten at each pass, so after the loop it holds the numbers of the last member, Autre:
  // his publication, then his statistics. Changing the order of the loop would break the final
  // checks.
  Cardinal Gardees[2] = {};
  for (const Cardinal P : {Ancien, Autre}) {
    TypePublication L{};
    L.GenreRessourceEx = PersonnelEx;
    L.NumeroRessource = P;
    Gardees[0] = Publications.Creer(L);
    TypeStatsUtilisateurInternet S{};
    S.Espace = Espace_Etablissement;
    S.NumeroUtilisateur = P;
    Gardees[1] = Stats.Creer(S);
  }
  Service()->Supprimer(Ancien);
  EXPECT_FALSE(Personnels().ArticleExiste(Ancien));
  // Compares the whole table, which shows both that the deleted member's publication is gone and
  // that the other one's is still there.
  EXPECT_EQ(Publications.ListeNumerosParIdent(), TCardinalDynArray{Gardees[0]});
  EXPECT_EQ(Stats.ListeNumerosParIdent(), TCardinalDynArray{Gardees[1]});
}

// Adds inspectors, disciplines and teachers to the staff fixture. Liens here hides the base one:
// in these tests it means the links between inspectors and disciplines, not those between members
// and resources.
class InspecteursDisciplines : public ServicePersonnel {
 protected:
  Cardinal Discipline(const String& ANom) {
    TypeDiscipline D{};
    // Numbered from the record count, so 800, 801 and so on as long as no discipline is deleted
    // between two creations.
    D.Ident = 800 + FBase->Table<TXiDiscipline>()->NombreArticles();
    D.Nom = ANom;
    D.Libelle = ANom;
    return FBase->Table<TXiDiscipline>()->CreerArticleSansControle(D);
  }
  // Through the service, so the inspector receives his login records. The first name is fixed, so
  // the names must differ within a test.
  Cardinal Inspecteur(const String& ANom) {
    Cardinal N = 0;
    GetServiceInspecteurPedagogique(Liste())->Creer(ANom, u"Eve", N);
    return N;
  }
  TXiRelationInspecteurDiscipline& Liens() { return *FBase->Table<TXiRelationInspecteurDiscipline>(); }
  // Returns the Ident field of each link, not its record number. A record number may be taken
  // again after a deletion, so it cannot tell a new link from an old one.
  TCardinalDynArray IdentsLiens(Cardinal AInspecteur) {
    TCardinalDynArray Idents;
    for (const Cardinal L : Liens().GetListeRelationsDInspecteur(AInspecteur)) Idents.push_back(Liens().Lire(L).Ident);
    return Idents;
  }
  TRef<IServiceInspecteurPedagogique> Inspecteurs() { return GetServiceInspecteurPedagogique(Liste()); }
  // A teacher whom the inspector follows.
  Cardinal Professeur(const String& ANom, Cardinal AInspecteur) {
    // The preparation is done once per test: 0 means that no teacher has been asked for yet, and
    // the second teacher reuses the profile.
    if (!FProfilProfesseur) {
      test::PreparerProfesseurs(*FBase);
      FProfilProfesseur = test::CreerProfilProfesseur(*FBase, u"Profil");
    }
    TXiProfesseur& Professeurs = *FBase->Table<TXiProfesseur>();
    TypeProfesseur P;
    Professeurs.InitialiserContenu(P);
    P.Nom = ANom;
    P.NumeroAuthentifiant = Login((ANom + u"P").c_str(), GAut_Dorvan);
    P.NumeroAuthentifiantENT = Login((ANom + u"E").c_str(), GAut_ENT);
    // A teacher has a GAut_Dastrel record where the staff members above have a CAS one.
    P.NumeroAuthentifiantDastrel = Login((ANom + u"D").c_str(), GAut_Dastrel);
    TypeContraintesProfesseur C;
    FBase->Table<TXiContraintesProfesseur>()->InitialiserContenu(C);
    // The constraints are stored first because the teacher's record holds their number.
    P.NumeroContraintes = FBase->Table<TXiContraintesProfesseur>()->Creer(C);
    P.NumeroAutorisation = FProfilProfesseur;
    P.NumeroInspecteur = AInspecteur;
    return Professeurs.Creer(P);
  }
  Cardinal FProfilProfesseur = 0;
};

// The list of disciplines is replaced as a whole for one inspector. A second inspector sharing D1
// is there to show that his links are never touched.
TEST_F(InspecteursDisciplines, LesDisciplinesDUnInspecteurRemplaceesEnBloc) {
  const Cardinal D1 = Discipline(u"MATHS"), D2 = Discipline(u"LETTRES"), D3 = Discipline(u"HISTOIRE");
  const Cardinal I = Inspecteur(u"Morel"), J = Inspecteur(u"Petit");
  // Given as D2, D1 but read back as D1, D2: the order of the list given is not kept.
  Inspecteurs()->ModifierTableauDiscipline(I, {D2, D1});
  Inspecteurs()->ModifierTableauDiscipline(J, {D1});
  EXPECT_EQ(Liens().GetDisciplinesDInspecteur(I), (TCardinalDynArray{D1, D2}));
  // The same list again: the links are made anew (new records, whatever numbers they take).
  const TCardinalDynArray Avant = IdentsLiens(I);
  Inspecteurs()->ModifierTableauDiscipline(I, {D1, D2});
  // Record numbers this time, kept to show that the refused change below restores the very same
  // records and not just links to the same disciplines.
  const TCardinalDynArray Apres = Liens().GetListeRelationsDInspecteur(I);
  EXPECT_EQ(Liens().GetDisciplinesDInspecteur(I), (TCardinalDynArray{D1, D2}));
  for (const Cardinal L : IdentsLiens(I)) EXPECT_EQ(std::ranges::count(Avant, L), 0) << L;
  // A discipline given twice: the whole change undone.
  EXPECT_ANY_THROW(Inspecteurs()->ModifierTableauDiscipline(I, {D3, D3}));
  // Neither a link to D3 nor a loss among the earlier ones may remain, although the first D3 taken
  // alone was acceptable.
  EXPECT_EQ(Liens().GetListeRelationsDInspecteur(I), Apres);
  // Empty: his links go, the other inspector's stay.
  Inspecteurs()->ModifierTableauDiscipline(I, {});
  EXPECT_TRUE(Liens().GetListeRelationsDInspecteur(I).empty());
  EXPECT_EQ(Liens().GetDisciplinesDInspecteur(J), (TCardinalDynArray{D1}));
  // No such inspector: nothing made.
  const Cardinal Nombre = Liens().NombreArticles();
  // The option to continue on error does not cover an unknown inspector: the call throws instead
  // of skipping the two disciplines.
  EXPECT_THROW(GetServiceRelationInspecteurDiscipline(Liste())->CreerTableau(999, {D1, D2}, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_EQ(Liens().NombreArticles(), Nombre);
}

// A teacher's reference does not prevent the deletion: the service clears it and keeps the
// teacher. The inspector's own links, address and login records go with him.
TEST_F(InspecteursDisciplines, SupprimerDetacheSesProfesseursEtEffaceSesArticles) {
  const Cardinal D1 = Discipline(u"MATHS");
  const Cardinal I = Inspecteur(u"Morel");
  Inspecteurs()->ModifierTableauDiscipline(I, {D1});
  TypeCoordonnees C{};
  Inspecteurs()->ModifierCoordonnees(I, C);
  // Read after the address was set and before the deletion, so that the numbers of everything he
  // owned are still known at the end.
  const TypeInspecteurPedagogique R = FBase->Table<TXiInspecteurPedagogique>()->Lire(I);
  const Cardinal P1 = Professeur(u"Durand", I), P2 = Professeur(u"Dupont", I);

  const TRef<IServiceIntegriteInspecteurPedagogique> Integrite = GetServiceIntegriteInspecteurPedagogique(Liste());
  // Each flag starts at the opposite of the value expected, so a call that left them alone would
  // fail.
  Boolean ParProfesseur = false, NonSupprimable = true;
  // A teacher's reference is reported without making him used.
  EXPECT_TRUE(Integrite->EstNonUtilisee(I, ParProfesseur, NonSupprimable));
  EXPECT_TRUE(ParProfesseur);
  EXPECT_FALSE(NonSupprimable);

  Inspecteurs()->Supprimer(I);
  auto& Professeurs = *FBase->Table<TXiProfesseur>();
  EXPECT_EQ(Professeurs.Lire(P1).NumeroInspecteur, 0u);
  EXPECT_EQ(Professeurs.Lire(P2).NumeroInspecteur, 0u);
  EXPECT_FALSE(FBase->Table<TXiInspecteurPedagogique>()->ArticleExiste(I));
  // The whole table can be expected empty because this inspector is the only one with links in the
  // test.
  EXPECT_EQ(Liens().NombreArticles(), 0u);
  EXPECT_FALSE(Adresses().ArticleExiste(R.NumeroCoordonnees));
  EXPECT_FALSE(Logins().ArticleExiste(R.NumeroAuthentifiant));
  EXPECT_FALSE(Logins().ArticleExiste(R.NumeroAuthentifiantENT));
}

// His statistics in the academic space go with him, one by one; another space's, or another
// inspector's, stay.
TEST_F(InspecteursDisciplines, SesStatistiquesInternetPartentAvecLui) {
  Creer<TServiceStatsUtilisateurInternet>(Liste(), FBase.get());
  const Cardinal I = Inspecteur(u"Morel"), J = Inspecteur(u"Petit");
  auto& Stats = *FBase->Table<TXiStatsUtilisateurInternet>();
  // The rank sets apart two records of the same user in the same space, as with the first two
  // below.
  const auto Statistique = [&](TypeGenreEspace AEspace, Cardinal AUtilisateur, Cardinal ARang) {
    TypeStatsUtilisateurInternet S{};
    S.Espace = AEspace;
    S.NumeroUtilisateur = AUtilisateur;
    S.RangUtilisateur = ARang;
    return Stats.Creer(S);
  };
  Statistique(Espace_Academie, I, 0);
  Statistique(Espace_Academie, I, 1);
  // The two that must stay: one has the right space but another user, the other the right user but
  // another space. Selecting on only one of the two fields would delete one of them.
  const Cardinal Autre = Statistique(Espace_Academie, J, 0), SansTable = Statistique(Mobile_Commun, I, 0);
  Inspecteurs()->Supprimer(I);
  EXPECT_FALSE(FBase->Table<TXiInspecteurPedagogique>()->ArticleExiste(I));
  EXPECT_EQ(Stats.ListeNumerosParIdent(), (TCardinalDynArray{Autre, SansTable}));
}

// The events he wrote go to the administration; another inspector's stay his.
TEST_F(InspecteursDisciplines, SesEvenementsInternetPassentALAdministration) {
  const Cardinal I = Inspecteur(u"Morel"), J = Inspecteur(u"Petit");
  const auto Evenement = [&](Cardinal AIdent, Cardinal AInspecteur) {
    // The author is given by two fields together, the kind of person and the number. A number
    // alone could belong to another kind.
    TypeInternetEvenement E{};
    E.Ident = AIdent;
    E.GenreIndividu = tGI_Inspecteur;
    E.NumeroIndividu = AInspecteur;
    return FBase->Table<TXiInternetEvenement>()->CreerArticleSansControle(E);
  };
  const Cardinal E1 = Evenement(700, I), E2 = Evenement(701, J), E3 = Evenement(702, I);
  Inspecteurs()->Supprimer(I);
  EXPECT_FALSE(FBase->Table<TXiInspecteurPedagogique>()->ArticleExiste(I));
  // His events are kept and given a new author, with number 0 beside the administrative kind; both
  // fields must change together.
  for (const Cardinal E : {E1, E3}) {
    EXPECT_EQ(FBase->Table<TXiInternetEvenement>()->Lire(E).GenreIndividu, tGI_Administratif);
    EXPECT_EQ(FBase->Table<TXiInternetEvenement>()->Lire(E).NumeroIndividu, 0u);
  }
  EXPECT_EQ(FBase->Table<TXiInternetEvenement>()->Lire(E2).NumeroIndividu, J);
}

// The opposite of a teacher's reference: a visa signed by the inspector makes him count as used,
// so EstNonUtilisee answers false.
TEST_F(InspecteursDisciplines, UnVisaRendLInspecteurUtilise) {
  const Cardinal I = Inspecteur(u"Morel");
  TypeVisaCahierDeTexte V{};
  V.Ident = 600;
  V.NumeroCahierDeTexte = 1;
  V.GenreIndividu = tGI_Inspecteur;
  V.NumeroIndividu = I;
  // Stored without checks, since the textbook number 1 it names is not created in this test.
  FBase->Table<TXiVisaCahierDeTexte>()->CreerArticleSansControle(V);
  // Both flags start true and must come back false: the visa is no teacher's reference, and being
  // used does not by itself raise NonSupprimable.
  Boolean ParProfesseur = true, NonSupprimable = true;
  EXPECT_FALSE(GetServiceIntegriteInspecteurPedagogique(Liste())->EstNonUtilisee(I, ParProfesseur, NonSupprimable));
  EXPECT_FALSE(ParProfesseur);
  EXPECT_FALSE(NonSupprimable);
}

}  // namespace
}  // namespace qv
