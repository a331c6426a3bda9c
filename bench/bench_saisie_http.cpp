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
// The marks sheet: the web entry's own marks handler, one client sending sheets of a teacher's
// service in a class of 30 pupils, each creating 10 tests holding the 30 pupils' marks (300
// marks, one commit per sheet), beside the same tests and marks made on another service of the
// class by direct calls of the tests' and marks' services (IServiceDevoir.Creer and
// IServiceNoteDEleve.Creer, each test's average refreshed), in one base transaction per sheet.
// Both services hold the same marks at the end, checked.
//
// Printed: the three rates and the ratios web entry / plain service and web entry / parse; the
// sheets' and marks' rates of both sides of the marks sheet and their ratio. After each round of
// one client, the base holds the name its last request gave. In the small mode ("--petit"), 40
// requests a round, 2 sheets and 1,000 parses.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/InformationApplication.h"
#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "bench/AideBancReseau.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "services/ServicesBase.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/AideSaisiesWebReseau.h"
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

int KSaisiesParTour = 400;  // set first in main (fewer in the small mode)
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

constexpr int KElevesFeuille = 30, KDevoirsFeuille = 10;
int KFeuilles = 20;  // set first in main (fewer in the small mode)

// The mark of a pupil in a test of a sheet: whole points from 0 to 20, a half point for every
// other pupil below 20.
Word NoteFeuille(int AFeuille, int ADevoir, size_t AEleve) {
  const int Points = (AFeuille * 7 + ADevoir * 3 + static_cast<int>(AEleve)) % 21;
  return static_cast<Word>(Points * 256 + (Points < 20 && AEleve % 2 ? 50 : 0));
}
String TexteNote(Word ANote) { return IntToStr(ANote >> 8) + ((ANote & 0xFF) ? u",5" : u""); }

// The tests of a service in the order they were made.
std::vector<Cardinal> DevoirsDuService(TBaseXiVlt& ABase, Cardinal AService) {
  TCardinalDynArray D = ABase.Table<TXiDevoir>()->NumerosDevoirsDeService(AService);
  std::sort(D.begin(), D.end());
  return {D.begin(), D.end()};
}

struct TTauxFeuilles {
  double Web = 0, Direct = 0;  // sheets per second
};

// The marks sheets of both sides in the served base, their results compared.
TTauxFeuilles FeuillesDeNotes(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe) {
  TRef<ITransactionBase> T = ABase.DebuterTransaction(cModeTransactionNormal);
  const essai::TEcoleSaisiesWeb Ecole = essai::PreparerEcoleSaisiesWeb(ABase, &AListe, KElevesFeuille);
  // The direct side's service: the same teacher and class, another subject, the same term.
  const Cardinal ServiceWeb = essai::NumeroDe<TXiService>(ABase, Ecole.Service);
  const TypeService Web = ABase.Table<TXiService>()->Lire(ServiceWeb);
  Cardinal Matiere = 0;
  GetServiceMatiere(&AListe)->Creer(u"Mathématiques web", u"MAW", ABase.Table<TXiMetaMatiere>()->ListeNumeros().front(), 0,
                                    false, false, Matiere);
  const Cardinal Direct = CreerArticleVide(ABase.Table<TXiService>(), [&](TypeService& S) {
    S.NumeroMatiere = Matiere;
    S.NumeroClasse = Web.NumeroClasse;
    S.NumeroProfesseur = Web.NumeroProfesseur;
  });
  const Cardinal Periode = essai::NumeroDe<TXiPeriodeNotation>(ABase, Ecole.Periode);
  CreerArticleVide(ABase.Table<TXiRelationPeriodeNotationService>(), [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroService = Direct;
    R.NumeroPeriodeNotation = Periode;
  });
  T->Valider();
  T = {};
  banc::TEcoleServieBanc::TraiterMessages();

  TTauxFeuilles Taux;
  // The web side: one client of the web front end's kind, the sheets one after the other.
  const TGUID Liste = AListe.IdentifiantReseau();
  std::vector<std::vector<TBytes>> Requetes(1);
  for (int F = 0; F < KFeuilles; ++F)
    Requetes[0].push_back(TEnvironnementServeurEssai::RequeteAppel(
        Liste, IServiceBrennix::IID, essai::IndiceOperation<IServiceBrennix>(u"TraiterSaisiesNet"),
        essai::EntreeSaisieWeb(essai::FeuilleDeNotes(Ecole, KDevoirsFeuille, Ecole.Eleves, [F](int D, size_t E) {
          return TexteNote(NoteFeuille(F, D, E));
        }))));
  Taux.Web = KFeuilles / banc::TourClientsReseau(*GEnv, TEnvironnementServeurEssai::RequeteProxies(Liste, 8), Requetes,
                                                 [](const TBytes& AReponse) {
                                                   if (!essai::ReponseSansResultat(AReponse)) Echec("sheet refused");
                                                 });

  // The direct side: the same tests and marks by the services, one transaction per sheet.
  std::vector<Cardinal> Eleves;
  for (const Cardinal E : Ecole.Eleves) Eleves.push_back(essai::NumeroDe<TXiEleve>(ABase, E));
  const TRef<IServiceDevoir> Devoirs = GetServiceDevoir(&AListe);
  const TRef<IServiceNoteDEleve> Notes = GetServiceNoteDEleve(&AListe);
  const TDateTime Jour = EncodeDate(2026, 12, 14);
  const auto Debut = banc::TChrono::now();
  for (int F = 0; F < KFeuilles; ++F) {
    TRef<ITransactionBase> Feuille = ABase.DebuterTransaction(cModeTransactionNormal);
    for (int D = 0; D < KDevoirsFeuille; ++D) {
      Cardinal Devoir = 0;
      Devoirs->Creer(Direct, Jour, 256, false, false, false, u"Dictée " + IntToStr(D + 1), 20 << 8, false, Jour, 1, {Direct},
                     {Periode}, {0}, Devoir);
      for (size_t E = 0; E < Eleves.size(); ++E) {
        Cardinal Note = 0;
        Notes->Creer(NoteFeuille(F, D, E), Eleves[E], Devoir, true, Note);
      }
    }
    Feuille->Valider();
  }
  Taux.Direct = KFeuilles / banc::Secondes(Debut);
  banc::TEcoleServieBanc::TraiterMessages();

  // Both services hold the same tests and marks, each the sheet's.
  const std::vector<Cardinal> DevoirsWeb = DevoirsDuService(ABase, ServiceWeb), DevoirsDirects = DevoirsDuService(ABase, Direct);
  if (DevoirsWeb.size() != size_t(KFeuilles * KDevoirsFeuille) || DevoirsDirects.size() != DevoirsWeb.size())
    Echec("marks sheet: tests made");
  for (size_t I = 0; I < DevoirsWeb.size(); ++I) {
    const int F = static_cast<int>(I) / KDevoirsFeuille, D = static_cast<int>(I) % KDevoirsFeuille;
    if (ABase.Table<TXiDevoir>()->Lire(DevoirsWeb[I]).Commentaire != ABase.Table<TXiDevoir>()->Lire(DevoirsDirects[I]).Commentaire)
      Echec("marks sheet: tests differ");
    for (size_t E = 0; E < Ecole.Eleves.size(); ++E)
      if (essai::NoteDans(ABase, DevoirsWeb[I], Ecole.Eleves[E]) != NoteFeuille(F, D, E) ||
          essai::NoteDans(ABase, DevoirsDirects[I], Ecole.Eleves[E]) != NoteFeuille(F, D, E))
        Echec("marks sheet: marks differ");
  }
  return Taux;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) KSaisiesParTour = 40, KFeuilles = 2;
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_saisie_http");
  std::map<std::string, double> Taux;
  TTauxFeuilles Feuilles;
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
        // One client's requests come one after the other: the last one's name stays.
        auto& Etablissements = *Base.Table<TXiEtablissement>();
        const String Nom = Etablissements.Lire(Etablissements.ListeNumeros().front()).Nom;
        if (Clients == 1 && Nom != u"Lycée " + IntToStr(GSuivant))
          banc::Echec("the main establishment does not hold the last request's name");
      }
    GEnv = nullptr;
  }
  // The marks sheets in a served base of their own, its web entry with its own handlers.
  {
    std::filesystem::create_directories(Dossier / "feuilles");
    banc::TEcoleServieBanc Ecole(Dossier / "feuilles");
    Ecole.FEnv.FModule->Serveur()->BlackListage().FDesactiverLaBlackListe = true;
    GEnv = &Ecole.FEnv;
    Feuilles = FeuillesDeNotes(Ecole.Base(), Ecole.Liste());
    GEnv = nullptr;
  }
  // The parse alone, the same text.
  const std::string Octets = StringVersUtf8(TexteRequete(u"Lycée"));
  const int NombreAnalyses = banc::Taille(20000, 1000);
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
  std::printf("\nMarks sheets per second (%d pupils, %d tests each: %d marks a sheet, one commit each; the same marks on both sides)\n",
              KElevesFeuille, KDevoirsFeuille, KElevesFeuille * KDevoirsFeuille);
  std::printf("%-34s %12s %14s\n", "", "sheets/s", "marks/s");
  std::printf("%-34s %12.2f %14.1f\n", "web entry (TCP, one client)", Feuilles.Web, Feuilles.Web * KElevesFeuille * KDevoirsFeuille);
  std::printf("%-34s %12.2f %14.1f\n", "direct services (one transaction)", Feuilles.Direct,
              Feuilles.Direct * KElevesFeuille * KDevoirsFeuille);
  std::printf("ratio web entry / direct services: %.3f\n", Feuilles.Direct > 0 ? Feuilles.Web / Feuilles.Direct : 0.0);
  return 0;
}
