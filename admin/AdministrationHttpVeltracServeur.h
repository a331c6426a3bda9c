// The server's administration console: the console of http/AdministrationHttpVeltrac.h with its
// three journals (the event log, switched off at creation, is a provider of the published
// hosting statistics while the console lives), its page "administration.serveur.html", the description of its SOAP ports
// "AdminServeur.wsdl" and the translations script of its space (Administration_Serveur).
//
// The page, lines ended by CR LF:
//   the XHTML 1.0 Transitional document type, <html lang="fr" xmlns=...> (no line end),
//   " <head>", the title, the X-UA-Compatible and Content-Type meta elements, the space's style
//   sheets and scripts (TDeclarationFichiersHttp::ComposeCssEtScriptDEspace), the translations
//   script E_<space>_C_<crc>/traductions.js, " </head>", the body that starts "new Main().start()"
//   with its blocking layer and its "div", " </body>", "</html>".
#pragma once

#include "http/AdministrationHttpVeltrac.h"
#include "http/JournauxHttp.h"
#include "http/TraductionsHttp.h"

namespace qv {

class TAdministrationHttpVeltracServeur : public TAdministrationHttpVeltrac {
 public:
  // The journals go under ARepertoireDonnees (empty: none).
  TAdministrationHttpVeltracServeur(TDeclarationFichiersHttp* ADeclaration, String ARepertoireDonnees)
      : TAdministrationHttpVeltrac(ADeclaration), FRepertoireDonnees(std::move(ARepertoireDonnees)) {}
  ~TAdministrationHttpVeltracServeur() override;

  String ComposerPage(Byte AGenreEspace);
  TVltGestionnaireTraductionAdminServeur& Traductions() { return FTraductions; }
  TListeJournauxHttp* ListeJournaux() const { return FListeJournaux.get(); }

 protected:
  std::unique_ptr<IDispatcheurSoap> CreerInvocateurSoap() override;
  void CreerJournaux() override;
  void DeclarerTraitements() override;
  // The console's ports in their order (PortsConsoleServeur; registered again at each start: a
  // port registered twice is replaced).
  void RecenserServicesSoap(bool AStyleDocument) override;

 private:
  String FRepertoireDonnees;
  TVltGestionnaireTraductionAdminServeur FTraductions;
  TJournauxConsole FJournaux;
  TRef<IListeFournisseurLogStatistiques> FFournisseursStatistiques;
  std::unique_ptr<TListeJournauxHttp> FListeJournaux;
};

// The console page of a space.
class TTraitementRequeteAdministration : public TTraitementRequeteHttp {
 public:
  TTraitementRequeteAdministration(TAdministrationHttpVeltracServeur& AConsole, Byte AGenreEspace)
      : FConsole(AConsole), FGenreEspace(AGenreEspace) {}
  void ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  TAdministrationHttpVeltracServeur& FConsole;
  Byte FGenreEspace;
};

}  // namespace qv
