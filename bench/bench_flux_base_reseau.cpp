// The served base downloaded in 64 KiB chunks through the transfer orders over loopback, beside a
// plain TCP copy of the same deflated bytes, in one run.
//
// The served school base holds 2,000 students in 60 classes (each a class membership over the
// school year; 200 in 10 classes in the small mode), made through the served base's services in
// one commit, then written whole. A logged-in client asks for the
// base (TCommandeDemanderInfosFlux: the server reads the base's files and deflates them on its
// background helper, the reply going once the stream is kept), then fetches every chunk in turn
// (TCommandeDemanderFlux, 64 KiB each) and ends the transfer. The deflated bytes are checked to
// inflate to the served base's stream. The plain side sends those deflated bytes over one
// loopback TCP connection in 64 KiB writes to a reader thread.
//
// Printed: the base stream's size and its deflated size, the production alone (reading and
// deflating the files on the main thread, as the helper does), the request's round trip (the
// production off the loop), the chunks' download, the plain copy, and the ratio of the chunks'
// download to the plain copy.

#include <cstdio>
#include <filesystem>

#include "admin/CommandesTransfertFlux.h"
#include "admin/FluxBase.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/InfosProductionFluxNetBase.h"
#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancReseau.h"
#include "bench/ModePetit.h"
#include "core/base/OctetsLE.h"
#include "core/objets/DictionnaireExtensions.h"
#include "net/Trame.h"
#include "program/ApplicationServeur.h"
#include "admin/transfers/GestionProductionFluxNetBase.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "services/ServiceDeListe.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
constexpr Cardinal CMorceau = 65536;

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  banc::LireModePetit(argc, argv);
  const int KClasses = banc::Taille(60, 10), KEleves = banc::Taille(2000, 200);
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_flux_base_reseau");
  banc::TEcoleServieBanc Serveur(Dossier);
  {
    TBaseXiVlt& Base = Serveur.Base();
    const TRef<IServiceClasse> Classes = GetServiceClasse(&Serveur.Liste());
    const TRef<IServiceEleve> Eleves = GetServiceEleve(&Serveur.Liste());
    const TRef<IServiceRelationRessourceEleveDor> Membres =
        ServiceRecense<IServiceRelationRessourceEleveDor>(&Serveur.Liste());
    if (!Classes || !Eleves || !Membres) banc::Echec("services missing from the served base's list");
    TRef<ITransactionBase> Transaction = Base.DebuterTransaction(cModeTransactionNormal);
    banc::DefinirAnneeBanc(Base);
    const TParametresAnnee& Annee = *Base.Parametres<TParametresAnnee>();
    std::vector<Cardinal> NumerosClasses;
    for (int C = 0; C < KClasses; ++C) {
      Cardinal N = 0;
      Classes->Creer(u"C" + IntToStr(C), false, N);
      NumerosClasses.push_back(N);
    }
    for (int I = 0; I < KEleves; ++I) {
      Cardinal N = 0, Lien = 0;
      Eleves->Creer(u"Eleve" + IntToStr(I), u"Marie", 40000 + I % 700, N);
      Membres->CreerAvecDates(NumerosClasses[static_cast<size_t>(I % KClasses)], TypeGenreRessource::Classe, N,
                              Annee.GetPremiereDate(), Annee.GetDerniereDate(), Lien);
    }
    Transaction->Valider();
  }
  banc::TEcoleServieBanc::TraiterMessages();
  Serveur.EcrireEntiere();
  essai::TEnvironnementServeurEssai& Env = Serveur.FEnv;

  // The production alone, as the background helper makes it.
  const auto DebutProduction = banc::TChrono::now();
  TMemoryStream Attendu;
  EcrireFluxBase(Env.FBase, {}, &Attendu);
  const TBytes Compresse = CompresserZlib(Attendu.Octets());
  const double Production = banc::Secondes(DebutProduction);

  DeclarerCommandesTransfertFlux();
  const auto Transferts = Creer<TGestionnaireTransfertFluxServeur>();
  Transferts->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionProductionFluxNetBase>().get()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireTransfertFluxServeur::IID,
      TRef<IInterface>(static_cast<IGestionnaireTransfertFluxServeur*>(Transferts.get())));
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID,
                                                     TRef<IInterface>(static_cast<IServeur*>(Env.FModule->Serveur())));
  InstallerFinConnexionServeur(*Env.FModule);

  const TBytes Demande = essai::TEnvironnementServeurEssai::RequeteOrdre<TCommandeDemanderInfosFlux>(std::make_unique<TInfosProductionFluxNetBase>());
  const Cardinal Nombre = static_cast<Cardinal>((Compresse.size() + CMorceau - 1) / CMorceau);
  std::vector<TBytes> Morceaux;
  for (Cardinal K = 0; K < Nombre; ++K) Morceaux.push_back(essai::TEnvironnementServeurEssai::RequeteOrdre<TCommandeDemanderFlux>(1, K * CMorceau, CMorceau));
  const TBytes Fin = essai::TEnvironnementServeurEssai::RequeteOrdre<TCommandeSignalerTransfertFluxTermine>(1, true);
  TBytes ReponseDemande, Recu;
  double AllerRetour = 0, Telechargement = 0;
  Env.AvecClient([&] {
    essai::TClientEssaiServeur Client;
    Client.Connecter(Env.FPort);
    essai::TEnvironnementServeurEssai::Loguer(Client);
    const auto Debut = banc::TChrono::now();
    ReponseDemande = Client.Requete(u"TCommandeDemanderInfosFlux", Demande, CGenreInterlocuteurProgrammes);
    AllerRetour = banc::Secondes(Debut);
    const auto DebutMorceaux = banc::TChrono::now();
    for (const TBytes& M : Morceaux) {
      const TBytes R = Client.Requete(u"TCommandeDemanderFlux", M, CGenreInterlocuteurProgrammes);
      if (R.size() < CMorceau) banc::Echec("short chunk");
      Recu.insert(Recu.end(), R.end() - CMorceau, R.end());
    }
    Client.Requete(u"TCommandeSignalerTransfertFluxTermine", Fin, CGenreInterlocuteurProgrammes);
    Telechargement = banc::Secondes(DebutMorceaux);
  });
  TRef<IResultat> Resultat;
  const auto Infos =
      essai::TEnvironnementServeurEssai::ReponseOrdre<TCommandeDemanderInfosFlux>(ReponseDemande, Resultat, nullptr);
  if (Resultat && Resultat->EstErreur()) banc::Echec("the base's request answered an error");
  if (Infos->TailleFlux != static_cast<Int64>(Compresse.size())) banc::Echec("announced size differs");
  Recu.resize(Compresse.size());
  if (Decompresser(Recu.data(), Recu.size(), Attendu.Octets().size() + 16) != Attendu.Octets())
    banc::Echec("the chunks do not inflate to the served base's stream");
  const double Copie = banc::CopieTcpBouclage(Compresse, CMorceau);

  std::printf("base stream %zu bytes, deflated %zu bytes, %u chunks of 64 KiB\n", Attendu.Octets().size(),
              Compresse.size(), Nombre);
  std::printf("production (read and deflate)   %8.3f s\n", Production);
  std::printf("request round trip (production) %8.3f s\n", AllerRetour);
  std::printf("chunks through the orders       %8.3f s\n", Telechargement);
  std::printf("plain TCP copy                  %8.3f s\n", Copie);
  std::printf("ratio chunks / plain copy       %8.2f\n", Telechargement / Copie);
  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
  return 0;
}
