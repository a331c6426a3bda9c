// The students' service and the frame of the school base's services, called through the proxy
// list: the proxies offered by client kind, a proxy replacing another, article numbers sent as
// idents and decoded before the operation runs, and the creations of
// students with their login records, class, address and former students.
#include "tests/support/school/services/people/ServicesRelationRessourceEleveEssai.h"
#include "school/services/people/ServiceEleve.h"

#include <gtest/gtest.h>

#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "services/ExceptionsServices.h"
#include "services/ServiceGestionProxies.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"

namespace qv {
namespace {

using test::ServicesEleves;

class ServiceEleve : public ServicesEleves {
 protected:
  // The membership services' calls are recorded.
  ServiceEleve() {
    Creer<test::TServiceRelationRessourceEleveEssai>(Liste(), FBase.get());
    Creer<test::TServiceRelationRessourceEleveDorEssai>(Liste(), FBase.get());
  }
  // A class of the base (the students' service only checks that it exists).
  Cardinal Classe() {
    TypeClasse C{};
    C.Ident = 700 + FBase->Table<TXiClasse>()->NombreArticles();
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  // What a call must leave as it was when it fails.
  std::array<Cardinal, 4> Comptes() {
    return {Eleves().NombreArticles(), Logins().NombreArticles(), Adresses().NombreArticles(),
            FBase->Table<TXiEleveHistorique>()->NombreArticles()};
  }
};

TEST_F(ServiceEleve, LesProxiesSontOffertsParTypeDeClientEtUnSecondRemplaceLePremier) {
  Creer<TServiceGestionProxies>(Liste())->Recenser<IServiceGestionProxies>(cMasqueServiceServeurSeul);
  const auto Offerts = [&](Cardinal ATypeDeClient) {
    TypeTableauProxies Proxies;
    TRef<IGestionDonneesAnnexes> Gestion;
    ServiceDeListe<IServiceGestionProxies>(Liste())->RecupererProxies(ATypeDeClient, Proxies, Gestion);
    std::set<TGUID> Guids;
    for (const auto& P : Proxies) Guids.insert(P->GetGuidService());
    return Guids;
  };
  // The school base's services (mask 10) go to kinds 2 and 8, not 16; the server's own
  // stand-ins go to none.
  for (const Cardinal Type : {2u, 8u}) {
    const std::set<TGUID> Guids = Offerts(Type);
    EXPECT_TRUE(Guids.contains(IServiceEleve::IID));
    EXPECT_TRUE(Guids.contains(IServiceCoordonnees::IID));
    EXPECT_TRUE(Guids.contains(IServiceEleveHistorique::IID));
    EXPECT_FALSE(Guids.contains(IServiceRelationRessourceEleve::IID));
  }
  EXPECT_FALSE(Offerts(16).contains(IServiceEleve::IID));
  // A second service of the same interface replaces the first in the list.
  const TRef<IServiceCoordonnees> Premier = ServiceDesAdresses();
  Creer<TServiceCoordonnees>(Liste(), FBase.get());
  EXPECT_NE(ServiceDesAdresses().get(), Premier.get());
}

TEST_F(ServiceEleve, UnIdentInconnuEstRefuseAuDecodageAvantLOperation) {
  const Cardinal N = Eleve(u"Dupont");
  const Cardinal Ident = Eleves().IdentDeNumero(N);
  const auto Appeler = [&](Cardinal AIdent) {
    // ModifierAppel is operation 6, number 3 + 6 on the wire: (ident, Boolean).
    TBytes Sortie;
    Liste()->InvoquerViaProxy(IServiceEleve::IID, 3 + 6, nullptr,
                              essai::Octets({static_cast<int>(AIdent & 0xFF), static_cast<int>(AIdent >> 8 & 0xFF),
                                             static_cast<int>(AIdent >> 16 & 0xFF), 0, 1}),
                              {}, Sortie);
  };
  // A known ident reaches the operation as the student's number.
  Appeler(Ident);
  EXPECT_TRUE(LireEleve(N).Appel);
  EXPECT_THROW(Appeler(Ident + 1000), EExceptionArticleInexistant);
}

TEST_F(ServiceEleve, CreerSurLeFilDonneLIdentDuNouvelEleve) {
  Eleves().Supprimer(Eleve(u"Premier"));  // so that the next ident and number differ
  TBytes Sortie;
  // Creer is operation 0, number 3: two strings, a date; the answer holds the new ident.
  const TDateTime Date = 40100;
  TBytes Date8(reinterpret_cast<const Byte*>(&Date), reinterpret_cast<const Byte*>(&Date) + 8);
  Liste()->InvoquerViaProxy(IServiceEleve::IID, 3, nullptr,
                            essai::Concatener({essai::Chaine(" Dupont "), essai::Chaine("Marie"), Date8}), {}, Sortie);
  const Cardinal N = test::ChercherEleveParNomPrenomNaissance(*FBase, u"Dupont", u"Marie", Date);
  ASSERT_NE(N, 0u);
  ASSERT_NE(Eleves().IdentDeNumero(N), N);
  const Cardinal Ident = Eleves().IdentDeNumero(N);
  ASSERT_EQ(Sortie.size(), 4u);
  EXPECT_EQ(Sortie, essai::Octets({static_cast<int>(Ident & 0xFF), static_cast<int>(Ident >> 8 & 0xFF), 0, 0}));
}

TEST_F(ServiceEleve, UnNouvelEleveALesNomsRognesUnLoginPropreUnLoginENTEtPasDeCAS) {
  const Cardinal N = Eleve(u"  Dupont ", u" Marie\t");
  const TypeEleve E = LireEleve(N);
  EXPECT_EQ(E.Nom, u"Dupont");
  EXPECT_EQ(E.Prenom, u"Marie");
  const TypeAuthentifiant Propre = Logins().Lire(E.NumeroAuthentifiant);
  EXPECT_EQ(Propre.GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Propre.GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(Propre.Login.GetValeur(), u"MDUPONT");
  const String MotDePasse = Propre.MotDePasse.GetValeur();
  EXPECT_EQ(MotDePasse.size(), 6u);
  for (const char16_t C : MotDePasse) EXPECT_FALSE(C >= u'a' && C <= u'z');
  const TypeAuthentifiant ENT = Logins().Lire(E.NumeroAuthentifiantENT);
  EXPECT_EQ(ENT.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(ENT.MotDePasse.GetValeur(), u"");
  EXPECT_EQ(E.NumeroAuthentifiantCAS, 0u);
  // Two passwords drawn for two students differ (the cryptographic source).
  const TypeEleve Autre = LireEleve(Eleve(u"Dupont", u"Marc"));
  EXPECT_NE(Logins().Lire(Autre.NumeroAuthentifiant).MotDePasse.GetValeur(), MotDePasse);
  EXPECT_NE(Logins().Lire(Autre.NumeroAuthentifiant).Login.GetValeur(), Propre.Login.GetValeur());
  // No level "P3" in the base: no exam information made.
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().NombreArticles(), 0);
  // The same student twice: refused by the table, nothing left of the second call.
  const auto Avant = Comptes();
  EXPECT_THROW(Eleve(u"Dupont", u"Marie"), Exception);
  EXPECT_EQ(Comptes(), Avant);
}

TEST_F(ServiceEleve, CreerDansClasseEtCreerDelegue) {
  auto* Annee = FBase->Parametres<TParametresAnnee>();
  Annee->SetPremiereEtDerniereDate(true, 45473, 45170);
  ASSERT_GT(Annee->GetDerniereDate(), Annee->GetPremiereDate());
  Cardinal N = 0;
  // Class 0: a student in no class.
  ServiceDesEleves()->CreerDansClasse(u"Sans", u"Classe", 40000, 0, N);
  EXPECT_NE(N, 0u);
  EXPECT_TRUE(Appels<IServiceRelationRessourceEleve>().empty());
  // A class: the student is put in it for the whole year.
  const Cardinal C = Classe();
  ServiceDesEleves()->CreerDansClasse(u"En", u"Classe", 40000, C, N);
  const std::vector<TAppelEnregistre> Attendus = {
      {u"AffecterEleveALaClasse", {double(N), double(C), Annee->GetPremiereDate(), Annee->GetDerniereDate()}}};
  EXPECT_EQ(Appels<IServiceRelationRessourceEleve>(), Attendus);
  EXPECT_FALSE(LireEleve(N).EstDelegue);
  // A class that does not exist, and for a delegate also 0: refused before anything is made.
  const auto Avant = Comptes();
  EXPECT_THROW(ServiceDesEleves()->CreerDansClasse(u"Autre", u"Eleve", 40000, C + 50, N), EExceptionArticleInexistant);
  EXPECT_THROW(ServiceDesEleves()->CreerDelegue(u"Autre", u"Eleve", 40000, 0, N), EExceptionArticleInexistant);
  EXPECT_EQ(Comptes(), Avant);
  ServiceDesEleves()->CreerDelegue(u"Le", u"Delegue", 40000, C, N);
  EXPECT_TRUE(LireEleve(N).EstDelegue);
  EXPECT_EQ(Appels<IServiceRelationRessourceEleve>().size(), 2u);
}

TEST_F(ServiceEleve, CreerSurModeleAvecCoordonnees) {
  TypeEleve Modele;
  Eleves().InitialiserContenu(Modele);
  Modele.Nom = u" Durand ";
  Modele.Prenom = u"Luc\t";
  Modele.Prenom2 = u"  Paul";
  Modele.InfoNaissance.Date = 40200;
  Modele.PoliceAssurance = u"P-12";
  Modele.NumeroAuthentifiant = 77;  // replaced by the login records made at creation
  TypeCoordonnees Adresse;
  Adresses().InitialiserContenu(Adresse);
  Adresse.Adresse1 = u"3 rue Haute";
  // A model with a CAS record: illicit, and nothing is created.
  Modele.NumeroAuthentifiantCAS = Logins().NombreArticles() + 1;
  const auto Avant = Comptes();
  Cardinal N = 5;
  try {
    ServiceDesEleves()->CreerSurModeleAvecCoordonnees(Modele, Adresse, N);
    FAIL();
  } catch (const EArgumentInvalide& E) {
    EXPECT_EQ(E.Message(), u"Modification illicite");
  }
  EXPECT_EQ(N, 0u);
  EXPECT_EQ(Comptes(), Avant);
  // Without it: the model's fields, its own login records, the address its own.
  Modele.NumeroAuthentifiantCAS = 0;
  ServiceDesEleves()->CreerSurModeleAvecCoordonnees(Modele, Adresse, N);
  const TypeEleve E = LireEleve(N);
  // The model's record is written with its names trimmed.
  EXPECT_EQ(E.Nom, u"Durand");
  EXPECT_EQ(E.Prenom, u"Luc");
  EXPECT_EQ(E.Prenom2, u"Paul");
  EXPECT_EQ(E.PoliceAssurance, u"P-12");
  EXPECT_NE(E.NumeroAuthentifiant, 77u);
  EXPECT_EQ(Logins().Lire(E.NumeroAuthentifiant).GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Adresses().Lire(E.NumeroCoordonnees).Adresse1, u"3 rue Haute");
  EXPECT_EQ(Adresses().NombreReferencements(E.NumeroCoordonnees), 1);
}

TEST_F(ServiceEleve, ModifierSurModeleGardeLIdentEtLesLoginsEtDonneLAdresse) {
  const Cardinal N = Eleve(u"Durand", u"Luc");
  const Cardinal Autre = Eleve(u"Autre");
  const TypeEleve Stocke = LireEleve(N);
  Cardinal Ancien = 0;
  GetServiceEleveHistorique(Liste())->Creer(u"Durand", u"Lucie", 40000, u"", Ancien);
  TypeEleve Modele = Stocke;
  Modele.Ident = 999;
  Modele.Prenom = u"Lucie";
  Modele.NumeroCoordonnees = Adresse();
  const auto Refuse = [&](TypeEleve AModele, bool AGererSortie) {
    EXPECT_THROW(ServiceDesEleves()->ModifierSurModele(N, AModele, true, AGererSortie), Exception);
    EXPECT_EQ(LireEleve(N).Prenom, u"Luc");
  };
  // A login record changed by the model: nothing changes.
  for (Cardinal TypeEleve::*Champ :
       {&TypeEleve::NumeroAuthentifiant, &TypeEleve::NumeroAuthentifiantENT, &TypeEleve::NumeroAuthentifiantCAS}) {
    TypeEleve Illicite = Modele;
    Illicite.*Champ = LireEleve(Autre).NumeroAuthentifiant;
    Refuse(Illicite, false);
  }
  // An address that another student already holds is refused.
  DonnerAdresse(Autre, Modele.NumeroCoordonnees);
  Refuse(Modele, false);
  DonnerAdresse(Autre, 0);
  ServiceDesEleves()->ModifierSurModele(N, Modele, true, false);
  const TypeEleve E = LireEleve(N);
  EXPECT_EQ(E.Prenom, u"Lucie");
  EXPECT_EQ(E.Ident, Stocke.Ident);
  EXPECT_EQ(E.NumeroCoordonnees, Modele.NumeroCoordonnees);
  // The former student of the new identity is given back.
  EXPECT_FALSE(FBase->Table<TXiEleveHistorique>()->ArticleExiste(Ancien));
}

// The login records' service failing at its second creation (the digital-workspace record).
class TServiceAuthentifiantEnPanne : public TServiceAuthentifiant {
 public:
  using TServiceAuthentifiant::TServiceAuthentifiant;
  void Creer(const TypeAuthentifiant& AAuthentifiant, Cardinal& ANumeroCree) override {
    if (++FAppels == 2) throw Exception(u"panne");
    TServiceAuthentifiant::Creer(AAuthentifiant, ANumeroCree);
  }
  int FAppels = 0;
};

TEST_F(ServiceEleve, UnServiceDesLoginsEnPanneNeLaisseAucunEleve) {
  Creer<TServiceAuthentifiantEnPanne>(Liste(), FBase.get(), &Logins());
  const auto Avant = Comptes();
  EXPECT_THROW(Eleve(u"Martin"), Exception);
  EXPECT_EQ(Comptes(), Avant);
}

TEST_F(ServiceEleve, UnAncienEleveDeLaMemeIdentiteEstSupprimeALaCreation) {
  const TRef<IServiceEleveHistorique> Anciens = GetServiceEleveHistorique(Liste());
  Cardinal Meme = 0, Autre = 0, Espaces = 0;
  Anciens->Creer(u"Dupont", u"Marie", 40000, u"N1", Meme);
  Anciens->Creer(u"Dupont", u"Marie", 40001, u"N2", Autre);
  // The former students' own creation keeps the names as given.
  Anciens->Creer(u" Petit ", u"Jean ", 40000, u"", Espaces);
  EXPECT_EQ(FBase->Table<TXiEleveHistorique>()->Lire(Espaces).Nom, u" Petit ");
  EXPECT_EQ(FBase->Table<TXiEleveHistorique>()->Lire(Espaces).Prenom, u"Jean ");
  Eleve(u" Dupont", u"Marie ", 40000);
  EXPECT_FALSE(FBase->Table<TXiEleveHistorique>()->ArticleExiste(Meme));
  EXPECT_TRUE(FBase->Table<TXiEleveHistorique>()->ArticleExiste(Autre));
  // The array deletion: an unknown number is reported, the others deleted.
  const TRef<IResultat> R = Anciens->SupprimerTableau({Autre, Meme, Espaces}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{Meme});
  EXPECT_EQ(FBase->Table<TXiEleveHistorique>()->NombreArticles(), 0);
}

TEST_F(ServiceEleve, LesLoginsEtMotsDePasseDUnEleve) {
  const Cardinal A = Eleve(u"Martin", u"Anne");
  const Cardinal B = Eleve(u"Martin", u"Bruno");
  // Not a hexadecimal ciphered login: refused, nothing changed.
  EXPECT_THROW(ServiceDesEleves()->ModifierLogin(A, u"zz"), Exception);
  const TypeEleve EA = LireEleve(A);
  // Another student's own login is refused; a free one is set.
  const String LoginDeB = Logins().Lire(LireEleve(B).NumeroAuthentifiant).Login.EnHexa();
  try {
    ServiceDesEleves()->ModifierLogin(A, LoginDeB);
    FAIL();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Cet identifiant est déjà utilisé !");
  }
  TypeLoginCrypte Libre;
  Libre.SetValeur(u"ANNEM");
  ServiceDesEleves()->ModifierLogin(A, Libre.EnHexa());
  EXPECT_EQ(Logins().Lire(EA.NumeroAuthentifiant).Login.GetValeur(), u"ANNEM");
  // CAS: created on first use, then changed; a new digital-workspace login drops it.
  TypeLoginCrypte CAS;
  CAS.SetValeur(u"CAS-ANNE");
  ServiceDesEleves()->ModifierLoginCAS(A, CAS.EnHexa());
  const Cardinal NumeroCAS = LireEleve(A).NumeroAuthentifiantCAS;
  ASSERT_NE(NumeroCAS, 0u);
  EXPECT_EQ(Logins().Lire(NumeroCAS).GenreAuthentifiant, GAut_CAS);
  CAS.SetValeur(u"CAS-ANNE2");
  ServiceDesEleves()->ModifierLoginCAS(A, CAS.EnHexa());
  EXPECT_EQ(LireEleve(A).NumeroAuthentifiantCAS, NumeroCAS);
  EXPECT_EQ(Logins().Lire(NumeroCAS).Login.GetValeur(), u"CAS-ANNE2");
  ServiceDesEleves()->ModifierLoginENT(A, Libre.EnHexa());
  EXPECT_FALSE(Logins().ArticleExiste(NumeroCAS));
  EXPECT_EQ(LireEleve(A).NumeroAuthentifiantCAS, 0u);
  // The password, masked.
  TypeMotDePasseCrypte M;
  M.SetValeur(u"ABC123");
  ServiceDesEleves()->ModifierMotDePasse(A, M.EnHexa(), true);
  EXPECT_EQ(Logins().Lire(EA.NumeroAuthentifiant).MotDePasse.GetValeur(), u"ABC123");
  EXPECT_TRUE(Logins().Lire(EA.NumeroAuthentifiant).MasquerMDP);
  // A new initial record of a kind; a kind a student does not hold changes nothing.
  ServiceDesEleves()->AffecterAuthentifiantInitialDeGenre(A, GAut_ENT);
  EXPECT_NE(LireEleve(A).NumeroAuthentifiantENT, EA.NumeroAuthentifiantENT);
  EXPECT_THROW(ServiceDesEleves()->AffecterAuthentifiantInitialDeGenre(A, GAut_Dastrel), ERangeError);
}

}  // namespace
}  // namespace qv
