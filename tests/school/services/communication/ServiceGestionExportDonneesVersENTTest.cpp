// The workspace's answer to the identifiers export: the people of each kind found by their
// workspace login, their CAS identifier handed to their own service's ModifierLoginCAS (the
// people's services stand in as recorders), what the answer leaves out or names wrongly skipped,
// and an unreadable answer storing nothing and raising nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ordres/OrdreInvocationService.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "school/services/communication/ImplServiceDor_GestionExportDonneesVersENT.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/services/teaching/ServiceRelationInspecteurDiscipline.interface.h"
#include "school/services/core/ServiceIntegriteInspecteurPedagogique.interface.h"
#include "school/services/life/ServiceMaitreDeStage.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceResponsable.interface.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/core/Requetes_AuthentifiantEleve.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// Every CAS identifier a kind's service is given: (kind, person, identifier).
struct TypeStockage {
  std::string Genre;
  Cardinal Personne;
  String Identifiant;
  friend bool operator==(const TypeStockage&, const TypeStockage&) = default;
};
std::vector<TypeStockage> GStockages;
// The person whose store is refused.
Cardinal GPersonneRefusee = 0;

// The stored text deciphered (a cipher draws its seed, so the same login ciphers differently).
void Stocker(const char* AGenre, Cardinal N, const String& AHexa) {
  if (N == GPersonneRefusee) throw Exception(u"refusé");
  EXPECT_EQ(AHexa.size(), 136u);
  TypeLoginCrypte L;
  L.DepuisHexa(AHexa);
  GStockages.push_back({AGenre, N, L.GetValeur()});
}

#define QV_ENREGISTREUR_CAS_(I, TResultat, Retour)                                                     \
  class TNonConstruit##I : public TServicesBaseTransactionnel, public virtual I {                      \
    QV_INTERFACES(TServicesBaseTransactionnel, I)                                                      \
    QV_OPERATIONS_NON_CONSTRUITES(I, TServicesBaseTransactionnel)                                     \
  };                                                                                                   \
  class TEssai##I : public TNonConstruit##I {                                                          \
   public:                                                                                             \
    TEssai##I(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TNonConstruit##I(AListe, ABase) { \
      Recenser<I>(cMasqueServiceServeurSeul);                                                          \
    }                                                                                                  \
    TResultat ModifierLoginCAS(Cardinal N, const String& ALoginCAS) override {                        \
      Stocker(#I, N, ALoginCAS);                                                                       \
      return Retour;                                                                                   \
    }                                                                                                  \
  };
QV_ENREGISTREUR_CAS_(IServiceProfesseur, void, void())
QV_ENREGISTREUR_CAS_(IServiceEleve, void, void())
QV_ENREGISTREUR_CAS_(IServiceResponsable, TRef<IResultat>, nullptr)
QV_ENREGISTREUR_CAS_(IServiceMaitreDeStage, void, void())
QV_ENREGISTREUR_CAS_(IServiceInspecteurPedagogique, void, void())
QV_ENREGISTREUR_CAS_(IServicePersonnel, void, void())
#undef QV_ENREGISTREUR_CAS_

const char CEspace[] = "http://www.quorvale.fr/echangesidentifiantscas";


class GestionExportDonneesVersENT : public testing::Test {
 protected:
  GestionExportDonneesVersENT() {
    GStockages.clear();
    GPersonneRefusee = 0;
    Creer<TEssaiIServiceProfesseur>(Liste(), FBase.get());
    Creer<TEssaiIServiceEleve>(Liste(), FBase.get());
    Creer<TEssaiIServiceResponsable>(Liste(), FBase.get());
    Creer<TEssaiIServiceMaitreDeStage>(Liste(), FBase.get());
    Creer<TEssaiIServiceInspecteurPedagogique>(Liste(), FBase.get());
    Creer<TEssaiIServicePersonnel>(Liste(), FBase.get());
    FService = Creer<TServiceGestionExportDonneesVersENT>(Liste(), nullptr, FBase.get());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }

  // A person of T whose workspace login is ALogin.
  template <class T, class TRequetes>
  Cardinal Personne(const String& ALogin) {
    TypeLoginCrypte L;
    L.SetValeur(ALogin);
    const TypeGenreConnexion Connexion = FBase->Requetes<TRequetes>()->GenreConnexion();
    const Cardinal A = ArticleEssai<TXiAuthentifiant>(*FBase, FIdent, [&](TypeAuthentifiant& R) {
      R.GenreAuthentifiant = GAut_ENT;
      R.GenreConnexion = Connexion;
      R.Login = L;
    });
    return ArticleEssai<T>(*FBase, FIdent, [&](typename T::TEnregistrement& R) {
      R.Nom = ALogin;
      R.NumeroAuthentifiantENT = A;
    });
  }
  void Repondre(const std::string& AXml) {
    FService->GererReponseRequetesENT(TBytes(AXml.begin(), AXml.end()));
  }
  static std::string Reponse(const std::string& ACorps) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reponse xmlns:rie=\"") + CEspace + "\">" + ACorps +
           "</Reponse>";
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TJournauxEssaiPublies FJournaux;
  TRef<TServiceGestionExportDonneesVersENT> FService;
  Cardinal FIdent = 5000;
};

TEST_F(GestionExportDonneesVersENT, ChaqueGenreParSonService) {
  const Cardinal Prof = Personne<TXiProfesseur, TRequetesAuthentifiantProfesseur>(u"PROF.ENT");
  const Cardinal Eleve = Personne<TXiEleve, TRequetesAuthentifiantEleve>(u"ELEVE.ENT");
  const Cardinal Resp = Personne<TXiResponsable, TRequetesAuthentifiantResponsable>(u"RESP.ENT");
  const Cardinal Maitre = Personne<TXiMaitreDeStage, TRequetesAuthentifiantMaitreDeStage>(u"MAITRE.ENT");
  const Cardinal Insp = Personne<TXiInspecteurPedagogique, TRequetesAuthentifiantInspecteur>(u"INSP.ENT");
  const Cardinal Perso = Personne<TXiPersonnel, TRequetesAuthentifiantPersonnel>(u"PERSO.ENT");
  // In the kinds' order whatever the document's; case and blanks do not count.
  Repondre(Reponse(R"(<rie:Personnels><rie:Personnel IdVeltrac="perso.ent" IdCas="cas-f"/></rie:Personnels>
    <rie:Enseignants><rie:Enseignant IdVeltrac="  Prof.Ent " IdCas=" cas-a "/></rie:Enseignants>
    <rie:Eleves><rie:Eleve IdVeltrac="ELEVE.ENT" IdCas="Cas-B"/></rie:Eleves>
    <rie:Responsables><rie:Responsable IdVeltrac="RESP.ENT" IdCas="CAS-C"/></rie:Responsables>
    <rie:MaitresStage><rie:MaitreStage IdVeltrac="MAITRE.ENT" IdCas="CAS-D"/></rie:MaitresStage>
    <rie:InspecteursPedagogiques><rie:InspecteurPedagogique IdVeltrac="INSP.ENT" IdCas="CAS-E"/></rie:InspecteursPedagogiques>)"));
  const std::vector<TypeStockage> Attendu = {
      {"IServiceProfesseur", Prof, u"CAS-A"},       {"IServiceEleve", Eleve, u"CAS-B"},
      {"IServiceResponsable", Resp, u"CAS-C"},      {"IServiceMaitreDeStage", Maitre, u"CAS-D"},
      {"IServiceInspecteurPedagogique", Insp, u"CAS-E"}, {"IServicePersonnel", Perso, u"CAS-F"},
  };
  EXPECT_EQ(GStockages, Attendu);
}

TEST_F(GestionExportDonneesVersENT, CeQuiEstIgnore) {
  const Cardinal A = Personne<TXiEleve, TRequetesAuthentifiantEleve>(u"ELEVE.A");
  const Cardinal B = Personne<TXiEleve, TRequetesAuthentifiantEleve>(u"ELEVE.B");
  const Cardinal C = Personne<TXiEleve, TRequetesAuthentifiantEleve>(u"ELEVE.C");
  Personne<TXiProfesseur, TRequetesAuthentifiantProfesseur>(u"PROF.A");
  GPersonneRefusee = B;
  Repondre(Reponse(std::string(R"(<rie:Eleves>
      <rie:Eleve IdVeltrac="ELEVE.A"/>
      <rie:Eleve IdCas="SANS-LOGIN"/>
      <rie:Eleve IdVeltrac="INCONNU" IdCas="X"/>
      <rie:Eleve IdVeltrac="ELEVE.B" IdCas="REFUSE"/>
      <rie:Groupe><rie:Eleve IdVeltrac="ELEVE.A" IdCas="IMBRIQUE"/></rie:Groupe>
      <Eleve IdVeltrac="ELEVE.A" IdCas="SANS-ESPACE"/>
      <rie:Eleve IdVeltrac="ELEVE.C" IdCas="CAS-C"/>
    </rie:Eleves>
    <rie:Eleves><rie:Eleve IdVeltrac="ELEVE.A" IdCas="SECOND-CONTENEUR"/></rie:Eleves>
    <Autre><rie:Enseignants><rie:Enseignant IdVeltrac="PROF.A" IdCas="PROFOND"/></rie:Enseignants></Autre>
    <rie:Enseignant IdVeltrac="PROF.A" IdCas="HORS-CONTENEUR"/>
    <x:Enseignants xmlns:x="http://autre/echangesidentifiantscas"><x:Enseignant IdVeltrac="PROF.A" IdCas="AUTRE"/></x:Enseignants>)")));
  // The refused store undone, the next one made; only the student C stored, and nothing for A.
  EXPECT_EQ(GStockages, (std::vector<TypeStockage>{{"IServiceEleve", C, u"CAS-C"}}));
  (void)A;
  // One line of counts: the store made, the items skipped (no login, no identifier, an unknown
  // login), the store refused.
  EXPECT_EQ(FJournaux->FEntrees,
            (std::vector<String>{u"Base|Informations|Réponse ExportDonneesVersENT : 1 identifiant(s) CAS enregistré(s), "
                                 u"3 ignoré(s), 1 refusé(s)||1"}));
}

TEST_F(GestionExportDonneesVersENT, UneReponseIlisible) {
  Personne<TXiEleve, TRequetesAuthentifiantEleve>(u"ELEVE.A");
  const std::string Valide = Reponse(R"(<rie:Eleves><rie:Eleve IdVeltrac="ELEVE.A" IdCas="CAS"/></rie:Eleves>)");
  const std::vector<std::string> Mauvaises = {
      std::string("pas du XML"), std::string(), Valide.substr(0, Valide.size() - 3),
      std::string("<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY e \"ELEVE.A\">]><R xmlns:rie=\"") + CEspace +
          "\"><rie:Eleves><rie:Eleve IdVeltrac=\"&e;\" IdCas=\"CAS\"/></rie:Eleves></R>",
      std::string(CTailleMaxReponseENT + 1, ' ') + Valide};
  for (const std::string& Mauvaise : Mauvaises) EXPECT_NO_THROW(Repondre(Mauvaise));
  EXPECT_TRUE(GStockages.empty());
  // One line each, the reading's error.
  ASSERT_EQ(FJournaux->FEntrees.size(), Mauvaises.size());
  for (const String& E : FJournaux->FEntrees)
    EXPECT_EQ(E.rfind(u"Base|Anomalie|Erreur Lecture Réponse ExportDonneesVersENT|", 0), 0u) << StringVersUtf8(E);
  Repondre(Valide);
  EXPECT_EQ(GStockages.size(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace qv
