// What the benchmarks over a served school base share: the program's start, a temporary folder,
// the served base itself, made on its file or reopened from it, and its school year.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/InformationApplication.h"
#include "bench/AideBanc.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "program/BaseServie.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/TacheCompactage.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/store/AideStore.h"

namespace qv::banc {

// The program's start as the server makes it (the stored layouts of the school base, the
// program's version, which the school base writes and reads), then a new temporary folder named
// after the benchmark.
inline std::filesystem::path DemarrerBancEcoleServie(const char* ANom) {
  InitialiserSchoolStore();
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                     TRef<IInterface>(qv::Creer<TInformationApplicationVT>().get()));
  std::string Modele = (std::filesystem::temp_directory_path() / (std::string(ANom) + ".XXXXXX")).string();
  if (!mkdtemp(Modele.data())) Echec("no temporary folder");
  return Modele;
}

// The users' profiles of the next server started in a benchmark: each server its own users base,
// only the school base's file is shared.
inline std::string FichierProfilsSuivant() {
  static int Serveurs = 0;
  return ++Serveurs == 1 ? "Vlt2011.profils" : "Vlt2011-" + std::to_string(Serveurs) + ".profils";
}

// A served school base in ADossier ("Ecole.vlt", the users' profiles beside it), the server's
// published base as in the program: made on its file, or, given AOuverture, the file made before
// opened by the server's own opening of its served base (OuvrirBaseServie: exclusively, the
// base's file read into its tables, the load steps and the conversion services run), that
// opening alone timed into *AOuverture and, given AProcesseur, the processor time it took into
// *AProcesseur. The bases are made by AInstanciateur (by default the served school's of the
// tests).
struct TEcoleServieBanc {
  explicit TEcoleServieBanc(const std::filesystem::path& ADossier, double* AOuverture = nullptr,
                            double* AProcesseur = nullptr, TRef<essai::TInstanciateurEcoleServieEssai> AInstanciateur = {})
      : FInstanciateur(AInstanciateur ? AInstanciateur : qv::Creer<essai::TInstanciateurEcoleServieEssai>()),
        FEnv(Utf8VersString((ADossier / FichierProfilsSuivant()).string()),
             TRef<TCustomInstanciateurBase>(FInstanciateur.get()), false,
             [AOuverture, AProcesseur, Ecole = Utf8VersString((ADossier / "Ecole.vlt").string())](TNetBase& ABase) {
               if (!AOuverture) return essai::CreerEcoleServie(ABase, Ecole);
               PublierServicesConversionNet();
               const double DebutProcesseur = TempsProcessus();
               const auto Debut = TChrono::now();
               String Erreur;
               try {
                 OuvrirBaseServie(Ecole);
               } catch (const Exception& E) {
                 Erreur = E.Message();
               }
               *AOuverture = Secondes(Debut);
               if (AProcesseur) *AProcesseur = TempsProcessus() - DebutProcesseur;
               RetirerServicesConversionNet();
               if (!Erreur.empty()) Echec("reopening the served base: " + StringVersUtf8(Erreur));
             }) {}
  TBaseXiVlt& Base() { return *static_cast<TBaseXiVlt*>(FEnv.FBase->GetBaseXi()); }
  TListeProxiesServicesInvocables& Liste() { return *FEnv.FBase->GetListeProxies(); }
  // The served base written whole, as compaction writes it; a failure ends the benchmark.
  void EcrireEntiere() {
    TRef<IErreur> Erreur;
    EcrireNetBaseEntiere(FEnv.FBase, Erreur);
    if (Erreur) Echec("writing the served base whole: " + StringVersUtf8(test::MessagesErreur(Erreur.get())));
  }
  // What the calls left to the event loop (the notifications of their changes), run.
  static void TraiterMessages() {
    for (int I = 0; I < 200; ++I) Application().ProcessMessages();
  }

  TRef<essai::TInstanciateurEcoleServieEssai> FInstanciateur;
  essai::TEnvironnementServeurEssai FEnv;
};

// SQLite given the durability of the served base's commit, for the benchmarks that compare one
// with the other: a new file AFichier in WAL mode (a commit appended to its log, as the base
// appends its commands) with every commit forced to disk (synchronous=FULL).
inline sqlite3* OuvrirSqliteDurable(const std::filesystem::path& AFichier) {
  sqlite3* B = nullptr;
  if (sqlite3_open(AFichier.string().c_str(), &B) != SQLITE_OK) Echec("SQLite : ouverture de " + AFichier.string());
  Executer(B, "PRAGMA journal_mode=WAL");
  Executer(B, "PRAGMA synchronous=FULL");
  return B;
}

// The school year 2026-2027 (2026-09-01 to 2027-06-30: weeks 1 to 44), every week one of the
// weekly frequency.
inline void DefinirAnneeBanc(TBaseXiVlt& ABase) {
  TParametresAnnee& Annee = *ABase.Parametres<TParametresAnnee>();
  Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
  Annee.SetDomaineFrequence(H, Annee.GetDomaineAnnee());
}

}  // namespace qv::banc
