/*
 * Gathers the server's state into an XML document and offers it as a SOAP operation. The port's
 * handler calls InformationsEtatServeur, which creates the document and lets Remplir add elements
 * in turn from the published extensions, the current base, the network server and the transfer
 * manager. A source that is not there gives an absent element, an empty text, 0 or false, whereas
 * a raised Exception ends the gathering and is reported in the document itself.
 */
#include "admin/VltServiceAdminSurveillance.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/PortsAdministration.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/I_InformationApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"

namespace qv {

namespace {

// 15 minutes as a part of a day.
constexpr TDateTime CAgeAncienFlux = 0.010416666666666666667;

void Element(TNoeudXml& AParent, StringView ANom, const String& AValeur) { AParent.AjouterElement(ANom).AjouterTexte(AValeur); }
void Element(TNoeudXml& AParent, StringView ANom, Int64 AValeur) { Element(AParent, ANom, IntToStr(AValeur)); }
// The text is wrapped in String because a bare literal is a pointer, which C++ converts to bool
// before it considers a class: the call would come back to this overload.
void Element(TNoeudXml& AParent, StringView ANom, bool AValeur) { Element(AParent, ANom, String(AValeur ? u"true" : u"false")); }

// Day first and zero-padded, the milliseconds dropped: 5 March 2024 at 7:08:09.500 gives
// "05/03/2024 07:08:09".
String DateTransfert(TDateTime A) {
  Word An, Mo, J, H, Mi, S, Ms;
  DecodeDateTime(A, An, Mo, J, H, Mi, S, Ms);
  return Format(u"%.2d/%.2d/%.4d %.2d:%.2d:%.2d", {J, Mo, An, H, Mi, S});
}

// Writes straight into the final tree, so the order of the calls decides what survives a failure:
// if ProcessMemory raises, VERSION is already there and TAILLEPROCESSUS is not, its value being
// computed before its element is added.
void Remplir(TNoeudXml& ARacine) {
  String Version;
  if (const auto Info = ExtensionPubliee<IInformationApplication>()) {
    const TypeVersion V = Info->GetVersion();
    Info->VersionEnTexte(V, 4, Version, {});
  }
  Element(ARacine, u"VERSION", Version);
  Element(ARacine, u"TAILLEPROCESSUS", TMemory::ProcessMemory());
  if (const auto Repertoires = ExtensionPubliee<IGestionnaireRepertoire>())
    Element(ARacine, u"REPERTOIREBASE", Repertoires->GetChemin(u"BASECOURANTE"));
  const Integer Courante = GetNumeroBaseCourante();
  Element(ARacine, u"NOMBASECOMPLET", GetNomCompletNetBase(Courante));
  Element(ARacine, u"BASECHARGEE", EstNetBaseChargee(Courante));
  const TRef<IServeur> Serveur = GetServeur();
  Element(ARacine, u"BASEENSERVICE", Serveur && Serveur->EstActif());
  Element(ARacine, u"MODEEXCLUSIF", Serveur && Serveur->ModeExclusif());
  Int64 Clients = 0, ServeursHttp = 0;
  if (TXiClientConnecte* Liste = Serveur ? Serveur->ClientsConnectes() : nullptr) {
    for (Cardinal Numero : Liste->ListeNumeros()) {
      TypeClientIP Client;
      // The numbers are listed first and each record is read afterwards; a number that no longer
      // has a record is skipped.
      if (!Liste->LireSiExiste(Numero, Client)) continue;
      if (Client.GenreClient == GP_ServeurHttp) ++ServeursHttp;
      // Web front ends are counted whatever their status, but a client program counts only once it
      // holds one of these three authorisations.
      if (Client.GenreClient == GP_Client &&
          (Client.Statut == AutoriseModif || Client.Statut == AutoriseModifRestreinte || Client.Statut == AutoriseConsult))
        ++Clients;
    }
  }
  Element(ARacine, u"NOMBRECLIENTSCONNECTES", Clients);
  Element(ARacine, u"NOMBRESERVEURHTTPCONNECTES", ServeursHttp);
  const auto Transferts = ExtensionPubliee<IGestionnaireTransfertFluxServeur>();
  Element(ARacine, u"NOMBREFLUXENATTENTE", static_cast<Int64>(Transferts ? Transferts->NombreTransferts() : 0));
  TypeTableauInfosTransferts Anciens;
  // At 10:00 the limit passed is 09:45. Without a transfer manager Anciens stays empty and the
  // loop below adds nothing.
  const Integer NombreAnciens = Transferts ? Transferts->InfosTransfertsAnterieurs(Anciens, Now() - CAgeAncienFlux) : 0;
  // The cast is needed: an Integer converts equally well to Int64 and to bool, which would leave
  // the choice of Element ambiguous.
  Element(ARacine, u"NOMBREANCIENSFLUXENATTENTE", static_cast<Int64>(NombreAnciens));
  for (const TypeInfosTransfert& T : Anciens) {
    TNoeudXml Infos = ARacine.AjouterElement(u"INFOSANCIENSFLUX");
    Element(Infos, u"TRAITEMENT", String(T.Sens == TF_Production ? u"Production" : u"Exploitation"));
    Element(Infos, u"NOMCLASSE", T.NomClasse);
    Element(Infos, u"IDENTCLIENT", static_cast<Int64>(T.IdentClient));
    Element(Infos, u"DATEDEBUTTRANSFERT", DateTransfert(T.DateDebut));
    Element(Infos, u"TAILLETOTALE", static_cast<Int64>(static_cast<Integer>(T.TailleTotale)));
    Element(Infos, u"POSITION", static_cast<Int64>(static_cast<Integer>(T.Position)));
  }
  Element(ARacine, u"TAILLETOTALEFLUXENATTENTE", Transferts ? Transferts->TailleTotaleFlux() : 0);
  if (Transferts) Transferts->AjouterStatistiques(ARacine);
}

}  // namespace

// Sums the two private counters, which the kernel gives in kB: lines of 120 kB and 880 kB give
// 1000 * 1024 = 1024000 bytes.
Int64 TMemory::ProcessMemory() {
  std::ifstream F("/proc/self/smaps_rollup");
  if (!F) throw Exception(Utf8VersString(std::strerror(errno)));
  Int64 Octets = 0;
  bool Lu = false;
  for (std::string Ligne; std::getline(F, Ligne);) {
    if (Ligne.rfind("Private_Clean:", 0) != 0 && Ligne.rfind("Private_Dirty:", 0) != 0) continue;
    const size_t Debut = Ligne.find_first_of("0123456789");
    if (Debut == std::string::npos) continue;
    Octets += std::stoll(Ligne.substr(Debut)) * 1024;
    Lu = true;
  }
  // Lu tells a genuine total of 0 from a file in which neither counter was found.
  if (!Lu) throw Exception(u"/proc/self/smaps_rollup");
  return Octets;
}

String InformationsEtatServeur() {
  TDocumentXml Document(u"ROOT");
  TNoeudXml Racine = Document.Racine();
  // The catch sits outside Remplir so that the elements already added are kept and EXCEPTION
  // follows them.
  try {
    Remplir(Racine);
  } catch (const Exception& E) {
    Element(Racine, u"EXCEPTION", E.Message());
  }
  return Utf8VersString(Document.VersOctets());
}

TPortSoap PortSurveillanceServeur() {
  return TPortSoap::Declare(u"SurveillanceServeur",
                            {{u"GetInformations", [](const TArgumentsSoap&) { return InformationsEtatServeur(); }}});
}

}  // namespace qv
