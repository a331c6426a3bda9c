// The DozeZod sign-on manager against a local HTTPS fake of the credential endpoint: the address
// built by kind, the service's faults and answers as the error's text, the client certificate
// found by thumbprint or domain in the private folder, and the address sent to the asking
// connection only.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/base/Unicode.h"
#include "core/systeme/CertificatsClient.h"
#include "server/GestionSSODozeZodServeur.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/systeme/ServeurHttpsEssai.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "users/BaseXiUtilisateurs.h"

namespace qv {
namespace {

using essai::CIndicePremiereMethode;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;
using essai::TServeurHttpsEssai;

constexpr const char* CEspaceService = "urn:essai:credentiel";
constexpr const char* CReponseTicket =
    "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<GetSLTResponse xmlns=\"urn:essai:credentiel\"><SLT>t0k&amp;en+/=</SLT></GetSLTResponse></soap:Body></soap:Envelope>";

std::string Executer(const std::string& ACommande) {
  std::string Sortie;
  if (FILE* F = ::popen(ACommande.c_str(), "r")) {
    char B[256];
    while (std::fgets(B, sizeof B, F)) Sortie += B;
    ::pclose(F);
  }
  return Sortie;
}

// The test authority with the fake's certificate, and the school's client certificate
// (CN=lycee.ecole.exemple) with its key in one private file of the certificates' folder.
struct TCertificatsSSO {
  DossierTemporaire Dossier;
  std::string Empreinte;  // "AB:CD:…"
  TCertificatsSSO() {
    essai::CreerAutoriteEssai(Dossier.Chemin());
    const std::string D = Dossier.Chemin().string();
    std::filesystem::create_directories(Dossier.Chemin() / "certificats");
    const std::string Commandes =
        "cd '" + D + "' && openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout client.key "
        "-out client.csr -subj '/CN=lycee.ecole.exemple' >/dev/null 2>&1 && openssl x509 -req -in client.csr -CA ca.pem "
        "-CAkey ca.key -CAcreateserial -out client.pem -days 2 >/dev/null 2>&1 && "
        "cat client.pem client.key > certificats/ecole.pem && chmod 600 certificats/ecole.pem";
    if (std::system(Commandes.c_str()) != 0) throw std::runtime_error("openssl: certificat client");
    const std::string Ligne = Executer("openssl x509 -in '" + D + "/client.pem' -noout -fingerprint -sha1");
    Empreinte = Ligne.substr(Ligne.find('=') + 1);
    while (!Empreinte.empty() && (Empreinte.back() == '\n' || Empreinte.back() == '\r')) Empreinte.pop_back();
  }
  String DossierCertificats() const { return Dossier.Fichier("certificats"); }
};

TCertificatsSSO& Certificats() {
  static TCertificatsSSO* C = new TCertificatsSSO;
  return *C;
}

// The thumbprint as an administrator pastes it: lower case, bytes apart.
String EmpreinteCollee() {
  String E;
  for (char C : Certificats().Empreinte) E += C == ':' ? u' ' : static_cast<char16_t>(std::tolower(C));
  return E;
}

TypeConfigurationSSODozeZod Configuration(Word APort = 0) {
  TypeConfigurationSSODozeZod C;
  C.HoteIdentification = u"127.0.0.1";
  C.PortIdentification = APort;
  C.HoteConnexion = u"connexion.exemple";
  C.UrlMessagerie = u"https://messagerie.exemple/edu";
  C.UrlStockage = u"http://stockage.exemple/home.aspx?provision=1";
  C.UrlBureautique = u"http://bureautique.exemple";
  C.EspaceNomsService = Utf8VersString(CEspaceService);
  C.EspaceNomsEnteteSoap = u"urn:essai:entete";
  C.EspaceNomsJetonSite = u"urn:essai:site";
  C.DossierCertificats = Certificats().DossierCertificats();
  C.FichierAutorites = Utf8VersString((Certificats().Dossier.Chemin() / "ca.pem").string());
  return C;
}

TypeInfosDozeZod Infos(String AEmpreinte) {
  TypeInfosDozeZod I{};
  I.CodeSiteID = u"4242";
  I.EmpreinteCertificat = std::move(AEmpreinte);
  return I;
}

// The fake endpoint, requiring a client certificate of the test authority.
struct TServiceIdentificationEssai {
  DossierTemporaire Dossier;
  TServeurHttpsEssai Serveur{Dossier.Chemin() / "service", true, Certificats().Dossier.Chemin(),
                             Certificats().Dossier.Chemin() / "ca.pem"};
};

TEST(GestionSSODozeZod, LAdresseDeConnexionSelonLeTypeDAdresse) {
  const struct {
    TypeUrlLive Type;
    const char16_t* Adresse;
  } Cas[] = {
      {UL_Outlook, u"https://connexion.exemple/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI_SSL"
                   u"&wreply=https://messagerie.exemple/edu&id=4242&slt=a%26b%23c+/="},
      {UL_SkyDrive, u"https://connexion.exemple/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI"
                    u"&wreply=http://stockage.exemple/home.aspx?provision=1&id=4242&slt=a%26b%23c+/="},
      {UL_OfficeLive, u"https://connexion.exemple/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=MBI"
                      u"&wreply=http://bureautique.exemple&id=4242&slt=a%26b%23c+/="},
  };
  for (const auto& C : Cas) {
    const TThreadDozeZod Travail(Infos(u""), Configuration(), u"martin@ecole.exemple", C.Type);
    EXPECT_EQ(Travail.ConstruireUrl(u"a&b#c+/="), C.Adresse);
  }
  const TThreadDozeZod Inconnu(Infos(u""), Configuration(), u"x", static_cast<TypeUrlLive>(7));
  try {
    Inconnu.ConstruireUrl(u"t");
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Type non connu");
  }
}

TEST(GestionSSODozeZod, LeCertificatClientParEmpreinteOuParDomaine) {
  const String Dossier = Certificats().DossierCertificats();
  const String Fichier = Dossier + u"/ecole.pem";
  TypeCertificatClient C;
  // By thumbprint, pasted in lower case with spaces; by the account's domain without one.
  ASSERT_TRUE(ChercherCertificatClient(Dossier, EmpreinteCollee(), u"", C));
  EXPECT_EQ(C.FichierCertificat, Fichier);
  EXPECT_EQ(C.FichierCle, Fichier);
  EXPECT_TRUE(ChercherCertificatClient(Dossier, u"", u"ECOLE.exemple", C));
  EXPECT_TRUE(ChercherCertificatClient(Dossier, u"00", u"ecole.exemple", C));
  EXPECT_FALSE(ChercherCertificatClient(Dossier, u"", u"autre.exemple", C));
  EXPECT_FALSE(ChercherCertificatClient(Dossier, String(40, u'A'), u"", C));

  // No thumbprint and an account name without "@": the server's own message.
  const TThreadDozeZod SansCertificat(Infos(u""), Configuration(), u"martin", UL_Outlook);
  EXPECT_EQ(SansCertificat.Domaine(), u"");
  try {
    SansCertificat.AjouterCertificat();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Certificat Live@Edu introuvable");
  }

  // A file the group may read is no private file: passed over.
  DossierTemporaire Autre;
  std::filesystem::copy_file(Certificats().Dossier.Chemin() / "certificats" / "ecole.pem", Autre.Chemin() / "ecole.pem");
  ::chmod((Autre.Chemin() / "ecole.pem").c_str(), 0640);
  EXPECT_FALSE(ChercherCertificatClient(Autre.Fichier(""), EmpreinteCollee(), u"ecole.exemple", C));
  ::chmod((Autre.Chemin() / "ecole.pem").c_str(), 0600);
  EXPECT_TRUE(ChercherCertificatClient(Autre.Fichier(""), EmpreinteCollee(), u"", C));
}

TEST(GestionSSODozeZod, LEchangeAvecLeServiceDIdentification) {
  TServiceIdentificationEssai Service;
  auto& S = Service.Serveur;
  S.Repondre(TBytes(CReponseTicket, CReponseTicket + std::string(CReponseTicket).size()));
  TThreadDozeZod Travail(Infos(EmpreinteCollee()), Configuration(static_cast<Word>(S.Port())),
                         u"martin@ecole.exemple", UL_Outlook);
  EXPECT_EQ(Travail.Executer(), u"https://connexion.exemple/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0"
                                u"&wp=MBI_SSL&wreply=https://messagerie.exemple/edu&id=4242&slt=t0k%26en+/=");
  ASSERT_EQ(S.NombreRequetes(), 1);
  EXPECT_EQ(S.Chemin(0), "/pksecure/PPSACredentialPK.srf?id=4242");
  EXPECT_EQ(S.CertificatClient(0), "lycee.ecole.exemple");
  EXPECT_NE(S.Entetes(0).find("SOAPAction: \"#GetSLT\""), std::string::npos);
  EXPECT_NE(S.Entetes(0).find("Content-Type: text/xml; charset=\"utf-8\""), std::string::npos);
  const TBytes Corps = S.Requete(0);
  const TDocumentXml Requete = TDocumentXml::Analyser(std::string(Corps.begin(), Corps.end()));
  EXPECT_EQ(Requete.Racine().SelectionnerElement(u"//*[local-name()='bstrID']").Texte(), u"martin@ecole.exemple");
  EXPECT_EQ(Requete.Racine().SelectionnerElement(u"//*[local-name()='lcid']").Texte(), u"1036");
  EXPECT_EQ(Requete.Racine().SelectionnerElement(u"//*[local-name()='siteheader']").Attribut(u"id"), u"4242");
  EXPECT_EQ(Requete.Racine().SelectionnerElement(u"//*[local-name()='pit']").Texte(), u"PASSID_SIGNINNAME");

  // Every failure is the error's text: the answer of a status other than 200, the fault of an
  // answer without ticket, the whole answer without either, a document with a DOCTYPE refused.
  const struct {
    int Statut;
    std::string Reponse;
    std::u16string Erreur;
  } Echecs[] = {
      {500, "  erreur interne du service \n", u"erreur interne du service"},
      {200,
       "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><e:Fault><faultstring>compte inconnu"
       "</faultstring></e:Fault></e:Body></e:Envelope>",
       u"<e:Fault><faultstring>compte inconnu</faultstring></e:Fault>"},
      {200, "<r><SLT>sans espace de noms</SLT></r>", u"<r><SLT>sans espace de noms</SLT></r>"},
  };
  for (const auto& E : Echecs) {
    S.RepondreStatut(E.Statut);
    S.Repondre(TBytes(E.Reponse.begin(), E.Reponse.end()));
    try {
      Travail.Executer();
      ADD_FAILURE() << E.Reponse;
    } catch (const Exception& X) {
      EXPECT_EQ(X.Message(), E.Erreur);
    }
  }
  const std::string AvecDoctype = "<!DOCTYPE r [<!ENTITY x \"y\">]><r>&x;</r>";
  S.RepondreStatut(200);
  S.Repondre(TBytes(AvecDoctype.begin(), AvecDoctype.end()));
  EXPECT_THROW(Travail.Executer(), Exception);

  // The endpoint's certificate is verified: against the system's authorities the fake's fails.
  S.Repondre(TBytes(CReponseTicket, CReponseTicket + std::string(CReponseTicket).size()));
  TypeConfigurationSSODozeZod SansAutorite = Configuration(static_cast<Word>(S.Port()));
  SansAutorite.FichierAutorites.clear();
  TThreadDozeZod NonVerifie(Infos(EmpreinteCollee()), SansAutorite, u"martin@ecole.exemple", UL_Outlook);
  const int Avant = S.NombreRequetes();
  EXPECT_THROW(NonVerifie.Executer(), Exception);
  EXPECT_EQ(S.NombreRequetes(), Avant);
  // Without the service's hosts configured nothing is asked.
  TypeConfigurationSSODozeZod SansHote = Configuration(static_cast<Word>(S.Port()));
  SansHote.HoteConnexion.clear();
  try {
    TThreadDozeZod(Infos(EmpreinteCollee()), SansHote, u"martin@ecole.exemple", UL_Outlook).Executer();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), Texte(SServiceDozeZodNonConfigure));
  }
  EXPECT_EQ(S.NombreRequetes(), Avant);
}

TEST(GestionSSODozeZod, UneDemandeALaFoisParConnexionSurLePool) {
  // Nothing listens on port 1: the request fails, and its error is the result.
  const auto InfosDozeZod = Creer<TInfosDozeZod>();
  InfosDozeZod->SetInfos(Infos(EmpreinteCollee()));
  const auto Gestion = Creer<TGestionSSODozeZodServeur>(TRef<IInfosDozeZod>(InfosDozeZod.get()), Configuration(1), 1);
  Gestion->DemanderUrlConnexion(UL_Outlook, std::make_unique<TDataDemandeUrlConnexionClientLourd>(5, u"a@ecole.exemple"));
  try {
    Gestion->DemanderUrlConnexion(UL_Outlook, std::make_unique<TDataDemandeUrlConnexionClientLourd>(5, u"a@ecole.exemple"));
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), Texte(SDemandeUrlConnexionEnCours));
  }
  // Another connection's request runs beside it.
  Gestion->DemanderUrlConnexion(UL_SkyDrive, std::make_unique<TDataDemandeUrlConnexionClientLourd>(6, u""));
  EXPECT_EQ(Gestion->DemandesEnCours(), 2u);
  while (Gestion->DemandesEnCours() > 0) Application().HandleMessage();
  // Once answered, the connection may ask again.
  Gestion->DemanderUrlConnexion(UL_Outlook, std::make_unique<TDataDemandeUrlConnexionClientLourd>(5, u"a@ecole.exemple"));
  while (Gestion->DemandesEnCours() > 0) Application().HandleMessage();
}

TEST(GestionSSODozeZod, LAdresseVaALaSeuleConnexionQuiLaDemande) {
  TServiceIdentificationEssai Service;
  Service.Serveur.Repondre(TBytes(CReponseTicket, CReponseTicket + std::string(CReponseTicket).size()));
  DossierTemporaire Dossier;
  TEnvironnementServeurEssai Env(Dossier.Fichier("Vlt2011.profils"));
  // MARTIN's DozeZod account in the users base.
  TBaseXiUtilisateurs& Base = *Env.FGestionBase->GetBaseXi();
  TypeDozeZod Compte{};
  Base.TableDozeZod()->InitialiserContenu(Compte);
  Compte.Email = u"martin@ecole.exemple";
  const Cardinal NumeroCompte = Base.TableDozeZod()->Creer(Compte);
  TypeUtilisateur Martin;
  Base.TableUtilisateurs()->LireArticleExistant(Env.FProf, Martin);
  Martin.NumeroDozeZod = NumeroCompte;
  Base.TableUtilisateurs()->Modifier(Env.FProf, Martin);

  const auto InfosDozeZod = Creer<TInfosDozeZod>();
  InfosDozeZod->SetInfos(Infos(EmpreinteCollee()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionSSODozeZod::IID,
      TRef<IInterface>(static_cast<IGestionSSODozeZod*>(
          Creer<TGestionSSODozeZodServeur>(TRef<IInfosDozeZod>(InfosDozeZod.get()),
                                           Configuration(static_cast<Word>(Service.Serveur.Port())))
              .get())));
  TBytes Entree(5, 0);
  EcrireCardinalLE(Entree.data(), 999);
  Entree[4] = static_cast<Byte>(UL_Outlook);
  const TBytes Requete =
      TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceGestionDozeZod::IID, CIndicePremiereMethode + 1, Entree);
  const TBytes Infos2 = TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceGestionDozeZod::IID, CIndicePremiereMethode);
  TypeOrdreDecode Recu;
  std::vector<Cardinal> IgnoresAutre;
  Env.AvecClient([&] {
    TClientEssaiServeur Demandeur, Autre;
    Demandeur.Connecter(Env.FPort);
    TEnvironnementServeurEssai::Loguer(Demandeur);
    Autre.Connecter(Env.FPort);
    TEnvironnementServeurEssai::Loguer(Autre);
    Demandeur.Requete(u"TOrdreInvocationService", Requete, CGenreInterlocuteurProgrammes);
    Recu = Demandeur.Attendre(CM_ENVOYER_OrdreReseau);
    // Had the order gone to the other connection too, it would come before this answer.
    Autre.Ignores = &IgnoresAutre;
    Autre.Requete(u"TOrdreInvocationService", Infos2, CGenreInterlocuteurProgrammes);
  });
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSSODozeZod::IID);

  TypeEnteteRequeteOrdreReseau Entete;
  ASSERT_GE(Recu.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
  Entete.LireOctets(Recu.Donnees.data());
  EXPECT_EQ(MinusculesAscii(Entete.NomClasse.EnChaine()), u"tcommandeenvoiurlconnexiondozezod");
  const std::string Adresse = "wp=MBI_SSL&wreply=https://messagerie.exemple/edu&id=4242&slt=t0k%26en+/=";
  EXPECT_NE(std::search(Recu.Donnees.begin(), Recu.Donnees.end(), Adresse.begin(), Adresse.end()), Recu.Donnees.end());
  EXPECT_TRUE(std::find(IgnoresAutre.begin(), IgnoresAutre.end(), CM_ENVOYER_OrdreReseau) == IgnoresAutre.end());
  // The user's own account was asked for.
  ASSERT_EQ(Service.Serveur.NombreRequetes(), 1);
  const TBytes Corps = Service.Serveur.Requete(0);
  EXPECT_NE(std::string(Corps.begin(), Corps.end()).find("<bstrID>martin@ecole.exemple</bstrID>"), std::string::npos);
}

}  // namespace
}  // namespace qv
