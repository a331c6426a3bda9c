// Web entries per second over the network, beside the same change made by a plain service and
// beside parsing the request alone, in one run.
//
// The server side is the whole road of a request on loopback TCP: the data module's server, a
// users base, and the served school base 0 (created on a file and opened exclusively, its
// commands on) with its web data-entry service. 1 or 20 client threads, each logged in, send
// IServiceBrennix.TraiterSaisiesNet one after the other: a request of 4 KiB naming 50
// pupils, each with a mark and a comment, and two attached streams of 10 and 32 bytes. A handler
// of kind 2 reads the 50 pupils through the registry's pupils' reader and renames the main
// establishment: one commit per entry, forced to disk before the answer.
//
// The plain side sends the same change to a service of the same list whose operation takes the
// 50 pupils' numbers and the name as plain parameters: one commit per call too.
//
// The parse side parses the same request with the server's XML layer (libxml2) on the main
// thread, nothing else.
//
// Printed: the three rates and the ratios web entry / plain service and web entry / parse.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/InformationApplication.h"
#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancReseau.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "services/ServicesBase.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "webentry/ServiceBrennix.h"
#include "webentry/XmlDonnee.h"

namespace qv {

// The plain service: the pupils' numbers and the new name.
#define QV_METHODES_IServiceSaisieBanc(M) \
  M(void, Renommer, (Const, TCardinalDynArray, ANumeros), (Const, String, ANom))
QV_INTERFACE_SERVICE(IServiceSaisieBanc, "{0E6A3F59-2B1C-4D77-9A10-5C3B8E7D2F41}")
QV_DEFINIR_INFOS_SERVICE(IServiceSaisieBanc)

namespace {

namespace fs = std::filesystem;
using banc::Echec;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

constexpr int KSaisiesParTour = 400;
constexpr int KEleves = 50;
constexpr Cardinal KPremierIdent = 5000;

TEnvironnementServeurEssai* GEnv = nullptr;
int GSuivant = 0;

// Renames the main establishment (one article changed, one commit).
void RenommerEtablissement(TBaseXiVlt& ABase, const String& ANom) {
  auto& Etablissements = *ABase.Table<TXiEtablissement>();
  const Cardinal N = Etablissements.ListeNumeros().front();
  TypeEtablissement E = Etablissements.Lire(N);
  E.Nom = ANom;
  Etablissements.Modifier(N, E);
}

class TSaisieBanc : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) override {
    TNoeudXml Eleves;
    VerifierXml(FXmlDonnee->FUtilitaire->GetNoeud(Eleves, P.NoeudParametres, u"Eleves"));
    TCardinalDynArray Numeros;
    FXmlDonnee->FEleve->GetListeNumeroNoeud(Numeros, Eleves, u"Eleve");
    if (Numeros.size() != KEleves) Echec("pupils read");
    TypeNote Note = 0;
    TNoeudXml E;
    for (FXmlDonnee->FUtilitaire->GetFirst(E, Eleves, u"Eleve"); !E.EstNul(); FXmlDonnee->FUtilitaire->GetNext(E, Eleves, u"Eleve"))
      FXmlDonnee->FUtilitaire->GetNote(Note, E, u"Note");
    String Nom;
    VerifierXml(FXmlDonnee->FUtilitaire->GetString(Nom, P.NoeudParametres, u"Nom"));
    RenommerEtablissement(*FBaseXi, Nom);
  }
};

class TServiceSaisieBanc : public TServicesBaseTransactionnel, public virtual IServiceSaisieBanc {
  QV_CLASSE(TServiceSaisieBanc)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceSaisieBanc)
 public:
  TServiceSaisieBanc(TListeProxiesServicesInvocables* AListe, TBaseXiVlt* ABase)
      : TServicesBaseTransactionnel(AListe, ABase), FBase(ABase) {
    Recenser<IServiceSaisieBanc>(CMasqueServiceBrennix);
  }
  void Renommer(const TCardinalDynArray& ANumeros, const String& ANom) override {
    TRef<ITransactionBase> T = DebuterTransaction();
    for (Cardinal N : ANumeros)
      if (!FBase->Table<TXiEleve>()->ArticleExiste(N)) Echec("pupil");
    RenommerEtablissement(*FBase, ANom);
    if (T) T->Valider();
  }

 private:
  TBaseXiVlt* FBase;
};
QV_DEFINIR_CLASSE(TServiceSaisieBanc, TServicesBaseTransactionnel)

String TexteRequete(const String& ANom) {
  String T = u"<R><Saisie G='2'/><Espace G='0'/><_Signature_/><Eleves>";
  for (int I = 0; I < KEleves; ++I)
    T += u"<Eleve N='" + IntToStr(KPremierIdent + static_cast<Cardinal>(I)) +
         u"' E='2'><Note T='10'>12,5</Note><C T='3'>Bon trimestre</C></Eleve>";
  return T + u"</Eleves><Nom T='3'>" + ANom + u"</Nom></R>";
}

TBytes EntreeSaisie(const String& ANom) {
  TDictionnaireFlux Flux;
  for (const auto& [Nom, Taille] : {std::pair<const char16_t*, Int64>{u"f1", 10}, {u"f2", 32}}) {
    Flux.AjouterFlux(Nom, std::make_unique<TFluxSerialisable>());
    Flux.GetFlux(Nom)->SetSize(Taille);
  }
  auto F = essai::Ecrivain();
  F->EcrireChaine(TexteRequete(ANom));
  F->EcrireObjet(&Flux, nullptr);
  return essai::Ecrits(*F);
}

TBytes EntreeSimple(const String& ANom) {
  auto F = essai::Ecrivain();
  F->EcrireLongInt(KEleves);
  for (int I = 0; I < KEleves; ++I) F->EcrireLongWord(static_cast<Cardinal>(I + 1));
  F->EcrireChaine(ANom);
  return essai::Ecrits(*F);
}

// One round: AClients threads log in, then send ANombre requests each; the seconds of the calls.
double Tour(int AClients, int ANombre, bool ASaisie) {
  const TGUID Liste = GEnv->FBase->GetListeProxies()->IdentifiantReseau();
  std::vector<std::vector<TBytes>> Requetes(static_cast<size_t>(AClients));
  for (auto& R : Requetes)
    for (int N = 0; N < ANombre; ++N) {
      const String Nom = u"Lycée " + IntToStr(++GSuivant);
      R.push_back(ASaisie ? TEnvironnementServeurEssai::RequeteAppel(Liste, IServiceBrennix::IID,
                                                                    essai::CIndicePremiereMethode, EntreeSaisie(Nom))
                          : TEnvironnementServeurEssai::RequeteAppel(Liste, IServiceSaisieBanc::IID,
                                                                    essai::CIndicePremiereMethode, EntreeSimple(Nom)));
    }
  // Both services are the web front end's (type 8).
  return banc::TourClientsReseau(*GEnv, TEnvironnementServeurEssai::RequeteProxies(Liste, 8), Requetes,
                                 [](const TBytes& AReponse) {
    if (essai::ReponseException(AReponse)) Echec("call refused");
  });
}

}  // namespace
}  // namespace qv

int main() {
  using namespace qv;
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_saisie_http");
  std::map<std::string, double> Taux;
  {
    banc::TEcoleServieBanc Ecole(Dossier);
    TEnvironnementServeurEssai& Env = Ecole.FEnv;
    Env.FModule->Serveur()->BlackListage().FDesactiverLaBlackListe = true;
    GEnv = &Env;
    auto& Base = *static_cast<TBaseXiVlt*>(Env.FBase->GetBaseXi());
    for (int I = 0; I < KEleves; ++I) {
      TypeEleve E{};
      Base.Table<TXiEleve>()->InitialiserContenu(E);
      E.Ident = KPremierIdent + static_cast<Cardinal>(I);
      E.Nom = u"Eleve" + IntToStr(I);
      Base.Table<TXiEleve>()->CreerArticleSansControle(E);
    }
    TListeProxiesServicesInvocables& Liste = *Env.FBase->GetListeProxies();
    auto* Service = dynamic_cast<TServiceBrennix*>(
        static_cast<IServiceBrennix*>(Supports<IServiceBrennix>(Liste.GetService(IServiceBrennix::IID)).get()));
    if (!Service) banc::Echec("no web data-entry service");
    Service->AjouterSaisie(HttpSaisieClientLeger_Notes, std::make_unique<TSaisieBanc>(&Base, Service->XmlDonnee()));
    Creer<TServiceSaisieBanc>(&Liste, &Base);

    for (const int Clients : {1, 20})
      for (const bool Saisie : {true, false}) {
        const int Nombre = KSaisiesParTour / Clients;
        const double S = Tour(Clients, Nombre, Saisie);
        Taux[std::string(Saisie ? "saisie/" : "simple/") + std::to_string(Clients)] = Clients * Nombre / S;
      }
    GEnv = nullptr;
  }
  // The parse alone, the same text.
  const std::string Octets = StringVersUtf8(TexteRequete(u"Lycée"));
  const int NombreAnalyses = 20000;
  const auto Debut = banc::TChrono::now();
  for (int I = 0; I < NombreAnalyses; ++I) {
    const TDocumentXml D = TDocumentXml::Analyser(Octets);
    if (D.Racine().EstNul()) banc::Echec("parse");
  }
  const double Analyses = NombreAnalyses / banc::Secondes(Debut);

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  std::printf("Web entries per second (request of %zu bytes naming %d pupils, one commit each)\n", Octets.size(), KEleves);
  std::printf("%-8s %22s %22s %10s %14s\n", "clients", "web entry (TCP)", "plain service (TCP)", "ratio",
              "entry / parse");
  for (const int N : {1, 20}) {
    const double S = Taux["saisie/" + std::to_string(N)], P = Taux["simple/" + std::to_string(N)];
    std::printf("%-8d %22.1f %22.1f %10.3f %14.5f\n", N, S, P, P > 0 ? S / P : 0.0, S / Analyses);
  }
  std::printf("libxml2 parse alone (one thread): %.1f per second\n", Analyses);
  return 0;
}
