// The input bytes of a service call over the network, built from the operation's own parameter
// descriptions as a client program builds them: every input parameter at its empty value (a whole
// record as one its table holds), except the values given by name, each written by the
// parameter's own serialiser (an article number given as the number, sent as its ident).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "services/SerialisateursArticles.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv::essai {

// A value a call gives one input parameter, by its name; the type must be the parameter's.
struct TValeur {
  const char* Parametre;
  const TInfoType* Info;
  std::function<void(void*)> Affecter;
};
template <class T>
inline TValeur V(const char* AParametre, T AValeur) {
  return {AParametre, InfoTypeDe(static_cast<T*>(nullptr)),
          [AValeur](void* AAdresse) { *static_cast<T*>(AAdresse) = AValeur; }};
}

// The input bytes of a call of AMethode: each input parameter in order, at its empty value or at
// the one AValeurs gives it, written by its serialiser as the caller's proxy writes it. Raises
// for a value given to no parameter or of another type.
inline TBytes EntreeAppel(const TDescriptionMethode& AMethode, const std::vector<TValeur>& AValeurs) {
  TListeInfoParametresServiceInvocable& Parametres = *AMethode.FParametres;
  void* Cadre = AMethode.FMethode->FCreerCadre();
  const auto Liberer = [&] { AMethode.FMethode->FLibererCadre(Cadre); };
  try {
    // A whole record starts as a record its table holds, as a client's model does (a new
    // record's required references are still 0, and a record naming no record cannot travel);
    // as a new record when the table holds none.
    for (Integer I = 0; I < Parametres.NombreParametres(); ++I)
      if (auto* Article = dynamic_cast<TSerialisateurArticle*>(Parametres.Parametres(I)->Serialisateur())) {
        void* Valeur = Parametres.Parametres(I)->AdresseValeur(Cadre);
        const TCardinalDynArray Numeros = Article->Table()->ListeNumeros();
        if (Numeros.empty() || !Article->Table()->LireArticle(Numeros.front(), Valeur))
          Article->Table()->ReinitialiserContenu(Valeur);
      }
    for (const TValeur& Valeur : AValeurs) {
      TInfoParametreServiceInvocable* Parametre = nullptr;
      for (Integer I = 0; I < Parametres.NombreParametres(); ++I)
        if (StringVersUtf8(Parametres.Parametres(I)->FNom) == Valeur.Parametre) Parametre = Parametres.Parametres(I);
      if (!Parametre) throw std::runtime_error(std::string("no parameter ") + Valeur.Parametre);
      const auto* Serialisateur = dynamic_cast<TSerialisateurParametre*>(Parametre->Serialisateur());
      if (Serialisateur && Serialisateur->InfoType() && Serialisateur->InfoType() != Valeur.Info)
        throw std::runtime_error(std::string("another type for ") + Valeur.Parametre);
      Valeur.Affecter(Parametre->AdresseValeur(Cadre));
    }
    TGestionnaireConteneurs Conteneurs;
    TInfosParametresParNomComplet Dictionnaire;
    Parametres.EnregistrerParametres(Dictionnaire);
    for (TInfoParametreServiceInvocable* Parametre : Dictionnaire.Parametres()) Conteneurs.GetOrCreate(Parametre);
    const auto Ecrivain = essai::Ecrivain();
    for (Integer I = 0; I < Parametres.NombreParametres(); ++I) {
      TInfoParametreServiceInvocable* Parametre = Parametres.Parametres(I);
      if (!(Parametre->FModes & MP_Entree)) continue;
      TConteneurParametre* Conteneur = Conteneurs.GetOrCreate(Parametre);
      Parametre->AvantEcriture(Cadre, 0, Conteneur);
      Parametre->Copier(Parametre->AdresseValeur(Cadre), Conteneur->FAdresseValeur, false);
      // A record of a table that has no stored form cannot travel: the input ends before it,
      // and the server refuses the call when it reads it.
      bool Ecrit = true;
      try {
        Parametre->EcrireValeur(Conteneur, Ecrivain.get(), false);
      } catch (const Exception&) {
        Ecrit = false;
      }
      Parametre->ViderConteneur(Conteneur, false);
      if (!Ecrit) break;
    }
    Liberer();
    return essai::Ecrits(*Ecrivain);
  } catch (...) {
    Liberer();
    throw;
  }
}


// The wire index of an operation of I.
template <class I>
Integer IndiceOperation(const char16_t* AOperation) {
  const TInfosInterfaceService& Infos = I::InfosService();
  for (Integer N = 0; N < Infos.NombreMethodes(); ++N)
    if (String(Infos.Methode(N)->FNom) == AOperation) return cPremiereMethodeService + N;
  throw std::runtime_error("no such operation");
}

// The wire index of AOperation of the service AService of the list AListe and its input, built by
// EntreeAppel (main thread).
inline std::pair<Integer, TBytes> EntreeOperation(TListeProxiesServicesInvocables& AListe, const TGUID& AService,
                                                  const char* AOperation, const std::vector<TValeur>& AValeurs = {}) {
  auto* Proxy = dynamic_cast<TProxyAutoServiceInvocable*>(AListe.GetProxy(AService).get());
  if (!Proxy) throw std::runtime_error("no proxy");
  for (Integer N = cPremiereMethodeService; N < Proxy->NombreMethodes(); ++N)
    if (StringVersUtf8(Proxy->Methode(N)->FNom) == AOperation) return {N, EntreeAppel(*Proxy->Methode(N), AValeurs)};
  throw std::runtime_error(AOperation);
}

// The request bytes of that call.
inline TBytes RequeteOperation(TListeProxiesServicesInvocables& AListe, const TGUID& AService, const char* AOperation,
                               const std::vector<TValeur>& AValeurs = {}) {
  const auto [Indice, Entree] = EntreeOperation(AListe, AService, AOperation, AValeurs);
  return TEnvironnementServeurEssai::RequeteAppel(AListe.IdentifiantReseau(), AService, Indice, Entree);
}
// The annexes of a dry run: the call is made and answered, then undone.
inline const TBytes cAnnexesSimulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};

// The same with the call's annexes (cAnnexesSimulation for a dry run).
inline TBytes RequeteOperation(TListeProxiesServicesInvocables& AListe, const TGUID& AService, const char* AOperation,
                               const std::vector<TValeur>& AValeurs, const TBytes& AAnnexes) {
  const auto [Indice, Entree] = EntreeOperation(AListe, AService, AOperation, AValeurs);
  return TEnvironnementServeurEssai::RequeteAppel(AListe.IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
}

}  // namespace qv::essai
