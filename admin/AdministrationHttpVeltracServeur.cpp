/*
 * Builds the server's administration console on top of TAdministrationHttpVeltrac by filling in
 * the steps that class leaves open: the SOAP dispatcher and its ports, the journals, the HTTP
 * routes. CreerJournaux has to run before DeclarerTraitements, because the "log.html" handler
 * receives the journal list as a bare pointer taken at that moment. A request for the console page
 * goes through TTraitementRequeteAdministration, which calls back ComposerPage. The journals
 * belong to the console, while the journal manager and the statistics providers only refer to
 * them, so the destructor withdraws them there.
 */
#include "admin/AdministrationHttpVeltracServeur.h"

#include "admin/PortsAdministration.h"
#include "admin/TraitementRequeteUploadBase.h"

#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/TypeGenreEspace.h"
#include "http/ReponseHttp.h"
#include "http/TraitementRequeteConsultationJournalHttp.h"

namespace qv {

// FListeJournaux needs no step here: it is declared after FJournaux, so it is destroyed before the
// journals it refers to.
TAdministrationHttpVeltracServeur::~TAdministrationHttpVeltracServeur() {
  // The journals leave the server and the statistics providers before they are freed.
  GestionnaireJournaux().Vider();
  // Both can be null: CreerJournaux returns early without a data folder, and the provider list may
  // not be published. The cast is the one used when adding, so that the same interface pointer is
  // withdrawn.
  if (FFournisseursStatistiques && FJournaux.Evenements)
    FFournisseursStatistiques->Retirer(TRef<IInterface>(static_cast<IFournisseurLogStatistiques*>(FJournaux.Evenements.get())));
}

std::unique_ptr<IDispatcheurSoap> TAdministrationHttpVeltracServeur::CreerInvocateurSoap() {
  return std::make_unique<TInvocateurSoap>();
}

void TAdministrationHttpVeltracServeur::RecenserServicesSoap(bool) {
  // The static cast holds only as long as CreerInvocateurSoap makes a TInvocateurSoap; change both
  // together.
  auto& Invocateur = static_cast<TInvocateurSoap&>(*FInvocateurSoap);
  for (TPortSoap& Port : PortsConsoleServeur()) Invocateur.Enregistrer(std::move(Port));
}

void TAdministrationHttpVeltracServeur::CreerJournaux() {
  const auto Persistance = Supports<IPersistanceParametresApplicatif>(
      TSingletonDictionnaireExtensions::GetExtension(IPersistanceParametresApplicatif::IID));
  // Made before the folder test, so that "log.html" has a list to show, though an empty one, when
  // the console keeps no journals.
  FListeJournaux = std::make_unique<TListeJournauxHttp>(Persistance.get());
  if (FRepertoireDonnees.empty()) return;
  FJournaux = CreerJournauxConsole(FRepertoireDonnees);
  // The event log starts switched off; its file of each day goes to the hosting statistics.
  FJournaux.Evenements->SetActif(false);
  FFournisseursStatistiques = Supports<IListeFournisseurLogStatistiques>(
      TSingletonDictionnaireExtensions::GetExtension(IListeFournisseurLogStatistiques::IID));
  if (FFournisseursStatistiques)
    FFournisseursStatistiques->Ajouter(TRef<IInterface>(static_cast<IFournisseurLogStatistiques*>(FJournaux.Evenements.get())));
  // Each journal is registered twice, through two interfaces: IJournalHttp for the manager,
  // IAdministrationJournal for the list behind "log.html".
  GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(FJournaux.Evenements.get()));
  GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(FJournaux.Traces.get()));
  GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(FJournaux.TracesICS.get()));
  FListeJournaux->AjouterJournal(TRef<IAdministrationJournal>(FJournaux.Evenements.get()), {});
  FListeJournaux->AjouterJournal(TRef<IAdministrationJournal>(FJournaux.Traces.get()), {});
  FListeJournaux->AjouterJournal(TRef<IAdministrationJournal>(FJournaux.TracesICS.get()), u"TRACES_ICS");
}

void TAdministrationHttpVeltracServeur::DeclarerTraitements() {
  TAdministrationHttpVeltrac::DeclarerTraitements();
  // The handler borrows the list and does not own it.
  Aiguilleur().AjouterLien(GRH_Get, u"log.html", std::make_unique<TTraitementRequeteConsultationJournalHttp>(FListeJournaux.get()));
  Aiguilleur().AjouterLien(GRH_Get, u"AdminServeur.wsdl", std::make_unique<TTraitementRequeteWsdl>(String(CRessourceWsdlAdminServeur)));
  Aiguilleur().AjouterLien(GRH_Get, u"administration.serveur.html",
                           std::make_unique<TTraitementRequeteAdministration>(*this, Administration_Serveur));
  Aiguilleur().AjouterLien(GRH_Post, u"uploadfichier", std::make_unique<TTraitementRequeteUploadBase>(*this));
  // Unlike the links above, which answer one fixed name, this pair answers whatever address the
  // filter accepts, since the script's address varies with the space and its checksum.
  Aiguilleur().AjouterFiltre(std::make_unique<TFiltreRequeteFichierTraduction>(),
                             std::make_unique<TTraitementRequeteFichierTraduction>(&FTraductions));
}

String TAdministrationHttpVeltracServeur::ComposerPage(Byte AGenreEspace) {
  String P;
  P += u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
       u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";
  P += u"<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">";
  P += u" <head>\r\n";
  P += u" <title>Console d'Administration du serveur</title>\r\n";
  P += u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n";
  P += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n";
  if (FDeclarationFichiers) P += FDeclarationFichiers->ComposeCssEtScriptDEspace(AGenreEspace, {});
  // The checksum is part of the address, so changed translations get a new address and a copy
  // cached by the browser under the former one is no longer used.
  P += u"<script type=\"text/javascript\" src=\"E_" + IntToStr(AGenreEspace) + u"_C_" + FTraductions.GetCRC32(AGenreEspace) +
       u"/traductions.js\"></script>\r\n";
  P += u" </head>\r\n";
  P += u" <body scroll=\"no\" style=\"overflow:hidden\" onload=\"new Main().start();\">\r\n";
  P += u"<div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" style=\"display:none;\">"
       u"<table class=\"Table\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n";
  P += u"<div id=\"div\" style=\"height : 100%;\"></div>\r\n";
  P += u" </body>\r\n";
  P += u"</html>\r\n";
  return P;
}

void TTraitementRequeteAdministration::ComposerReponse(TQvConnexionHttp&, THttpGetFlag& AFlag, TReponseHttp& AReponse) {
  AFlag = hgWillSendMySelf;
  // Composed again at each request, so the translations checksum in the page is the current one.
  AReponse.Corps = FConsole.ComposerPage(FGenreEspace);
}

}  // namespace qv
