#include "core/ordres/OrdreInvocationService.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SInvocationSansInterlocuteur, u"Invocation de service sans interlocuteur")
QV_RESOURCESTRING(SInvocationListeProxiesNonRecensee, u"Liste proxies non recensée %s")

QV_DEFINIR_CLASSE(TOrdreInvocationService, TRequeteReseau)

namespace {
thread_local IConnexionAppelante* GConnexionAppelante = nullptr;
}  // namespace

IConnexionAppelante* GetConnexionAppelante() { return GConnexionAppelante; }

TConnexionAppelanteEnCours::TConnexionAppelanteEnCours(IConnexionAppelante* AConnexion)
    : FPrecedente(GConnexionAppelante) {
  GConnexionAppelante = AConnexion;
}

TConnexionAppelanteEnCours::~TConnexionAppelanteEnCours() { GConnexionAppelante = FPrecedente; }

void TOrdreInvocationService::EcrireOctets(IFormatter* AFormatter, const TBytes& AOctets) {
  const Integer Nombre = static_cast<Integer>(AOctets.size());
  AFormatter->EcrireInteger(Nombre);
  if (Nombre > 0) AFormatter->EcrireTampon(AOctets.data(), Nombre);
}

void TOrdreInvocationService::LireOctets(IFormatter* AFormatter, TBytes& AOctets) {
  Integer Nombre = 0;
  if (AFormatter->LireInteger(Nombre) < 0) Nombre = 0;
  VerifierNombreLisible(AFormatter, Nombre, 1);
  TBytes Octets(static_cast<size_t>(Nombre));
  if (Nombre > 0 && AFormatter->LireTampon(Octets.data(), Nombre) < 0) Octets.clear();
  AOctets = std::move(Octets);
}

void TOrdreInvocationService::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireGuid(IdentifiantListe);
  AFormatter->EcrireGuid(Service);
  AFormatter->EcrireInteger(IndiceMethode);
  EcrireOctets(AFormatter, ParametresEntree);
  EcrireOctets(AFormatter, Annexes);
}

void TOrdreInvocationService::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireGuid(IdentifiantListe);
  AFormatter->LireGuid(Service);
  AFormatter->LireInteger(IndiceMethode);
  LireOctets(AFormatter, ParametresEntree);
  LireOctets(AFormatter, Annexes);
}

void TOrdreInvocationService::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::SerialiserReponse(AFormatter, AFormat);
  EcrireOctets(AFormatter, ParametresSortie);
}

void TOrdreInvocationService::DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::DeserialiserReponse(AFormatter, AFormat);
  LireOctets(AFormatter, ParametresSortie);
}

void TOrdreInvocationService::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  const TRef<IInterlocuteur>& Interlocuteur = GetInterlocuteur();
  if (!Interlocuteur) throw Exception(Texte(SInvocationSansInterlocuteur));
  TListeProxiesServicesInvocables* Liste = Interlocuteur->GetListeProxies(IdentifiantListe);
  // The all-zero identifier names the interlocutor's own list, which it may not have.
  if (!Liste) throw Exception(Texte(SInvocationListeProxiesNonRecensee, {IdentifiantListe.VersChaine()}));
  // A service kept for the server's own code is never reached from a client, except the one
  // through which clients ask for their proxies.
  const Integer Masque = Liste->GetProxy(Service)->GetMasqueTypeClient();
  if (Masque == cMasqueServiceServeurSeul && Service != cGuidServiceGestionProxies) LeverInvocationADistanceInterdite();
  // A connection reaches only the services offered to the client types it declared.
  if (IConnexionAppelante* Connexion = GetConnexionAppelante())
    if (Service != cGuidServiceGestionProxies && Masque != cMasqueTousTypesClient &&
        (static_cast<Cardinal>(Masque) & Connexion->GetTypesClientDeclares()) == 0)
      LeverInvocationADistanceInterdite();
  const TRef<IContexteSerialisation> Contexte = Interlocuteur->GetContexteSerialisation();
  TBytes Sortie;
  Liste->InvoquerViaProxy(Service, IndiceMethode, Contexte.get(), ParametresEntree, Annexes, Sortie);
  ParametresSortie = std::move(Sortie);
}

}  // namespace qv
