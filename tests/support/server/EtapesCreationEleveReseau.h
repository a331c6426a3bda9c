// A student created over the network, the client's side, for the tests that run it against a
// server in the same process and against the built program: the input bytes of
// IServiceEleve.Creer, the client steps (found by UDP, two clients logged in, A creates the
// student, B is notified, A tries the same again) and the reading of the commit that ends the
// base file.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/server/ClientEssaiServeur.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv::essai {

// IServiceEleve's GUID (the school's service headers stay out of the program's tests).
inline constexpr TGUID CGuidServiceEleve = GUID("{66101DE7-68FE-43DE-9B9E-8861782EB307}");

// A formatter string: its byte count then its bytes.
inline TBytes ChaineFormatter(const std::string& ATexte) {
  // Sized once and filled in place (an insert after the count draws a false bounds warning
  // from the optimiser).
  TBytes Octets(4 + ATexte.size());
  EcrireCardinalLE(Octets.data(), static_cast<Cardinal>(ATexte.size()));
  std::memcpy(Octets.data() + 4, ATexte.data(), ATexte.size());
  return Octets;
}

// Idents one after the other, as an input of record numbers travels.
inline TBytes Idents(std::initializer_list<Cardinal> AIdents) {
  TBytes Octets(4 * AIdents.size());
  size_t I = 0;
  for (const Cardinal Ident : AIdents) EcrireCardinalLE(Octets.data() + 4 * I++, Ident);
  return Octets;
}

// The input of IServiceEleve.Creer: the name and the first name (UTF-8), then the date.
inline TBytes EntreeCreerEleve(const std::string& ANom, const std::string& APrenom, TDateTime ADate) {
  TBytes Entree = ChaineFormatter(ANom);
  const TBytes Prenom = ChaineFormatter(APrenom);
  Entree.insert(Entree.end(), Prenom.begin(), Prenom.end());
  Byte Date[sizeof ADate];
  std::memcpy(Date, &ADate, sizeof Date);
  Entree.insert(Entree.end(), Date, Date + sizeof Date);
  return Entree;
}

// The table names of the "MA" commands of the "CMD" sections that make up AQueue, in order;
// "?" for a section that is not one (or does not fill the queue exactly).
inline std::vector<std::string> TablesDesCommandesMA(const TBytes& AQueue) {
  std::vector<std::string> Tables;
  size_t P = 0;
  const auto LireChaine = [&](size_t& AP, size_t AFin, std::string& ATexte) {
    if (AP + 4 > AFin) return false;
    const Cardinal N = LireCardinalLE(AQueue.data() + AP);
    if (N > AFin - AP - 4) return false;
    ATexte.assign(AQueue.begin() + static_cast<std::ptrdiff_t>(AP + 4), AQueue.begin() + static_cast<std::ptrdiff_t>(AP + 4 + N));
    AP += 4 + N;
    return true;
  };
  while (P < AQueue.size()) {
    std::string Texte;
    if (!LireChaine(P, AQueue.size(), Texte) || Texte != "CMD" || P + 4 > AQueue.size()) return {"?"};
    const Cardinal Taille = LireCardinalLE(AQueue.data() + P);
    P += 4;
    if (Taille > AQueue.size() - P) return {"?"};
    size_t Q = P;
    std::string Commande, Table;
    if (!LireChaine(Q, P + Taille, Commande) || Commande != "MA" || !LireChaine(Q, P + Taille, Table)) return {"?"};
    Tables.push_back(Table);
    P += Taille;
  }
  return Tables;
}

// The commands that a commit appended to the file: the table names of the "MA" commands that
// make up what AApres holds past AAvant; "?" when AApres does not begin with AAvant.
inline std::vector<std::string> TablesAjoutees(const TBytes& AAvant, const TBytes& AApres) {
  if (AApres.size() <= AAvant.size() || !std::equal(AAvant.begin(), AAvant.end(), AApres.begin())) return {"?"};
  return TablesDesCommandesMA(TBytes(AApres.begin() + static_cast<std::ptrdiff_t>(AAvant.size()), AApres.end()));
}

// What the client steps below saw: the answers and the base file at each step.
struct TResultatsCreationEleve {
  bool Trouve = false;
  TBytes Proxies, Avant, Reponse, ALaReponse, ReponseDouble, ApresDouble;
  TypeOrdreDecode Notification;
};

// The requests of the client steps: the proxies of type 2, then the creation, on the base's
// list AListe (main thread).
struct TRequetesCreationEleve {
  TBytes Proxies, Creer;
};
inline TRequetesCreationEleve RequetesCreationEleve(const TGUID& AListe, const TBytes& AEntree) {
  return {TEnvironnementServeurEssai::RequeteProxies(AListe, 2),
          TEnvironnementServeurEssai::RequeteAppel(AListe, CGuidServiceEleve, CIndicePremiereMethode, AEntree)};
}

// The client steps, in the calling thread: the server found by UDP on APortUdp; clients A and B
// connected on APortTcp and logged in by ALoguer; ARequetes gives the requests, given client A
// (logged in: a client may first ask the server which list to name); A fetches the proxies offered to type 2, then
// creates the student (the base file read by ALireFichier before, and when the answer has come); B waits
// for its notification; A sends the same creation again (the file read after).
inline TResultatsCreationEleve EtapesCreationEleve(Word APortUdp, Word APortTcp,
                                                   const std::function<void(TClientEssaiServeur&)>& ALoguer,
                                                   const std::function<TRequetesCreationEleve(TClientEssaiServeur&)>& ARequetes,
                                                   const std::function<TBytes()>& ALireFichier,
                                                   Integer AGenreInterlocuteur) {
  TResultatsCreationEleve R;
  R.Trouve = DecouvrirServeurUdp(APortUdp);
  TClientEssaiServeur A, B;
  A.Connecter(APortTcp);
  ALoguer(A);
  B.Connecter(APortTcp);
  ALoguer(B);
  const TRequetesCreationEleve Requetes = ARequetes(A);
  R.Proxies = A.Requete(u"TOrdreInvocationService", Requetes.Proxies, AGenreInterlocuteur);
  R.Avant = ALireFichier();
  R.Reponse = A.Requete(u"TOrdreInvocationService", Requetes.Creer, AGenreInterlocuteur);
  // The commit is on disk when the answer comes.
  R.ALaReponse = ALireFichier();
  R.Notification = B.Attendre(CM_ENVOYER_OrdreReseau);
  R.ReponseDouble = A.Requete(u"TOrdreInvocationService", Requetes.Creer, AGenreInterlocuteur);
  R.ApresDouble = ALireFichier();
  return R;
}

// B's notification is one batch of network notifications that holds the two login records,
// then the student's name.
inline bool NotificationLoginsPuisEleve(const TypeOrdreDecode& ANotification, const std::string& ANom) {
  const TBytes& ADonnees = ANotification.Donnees;
  TypeEnteteRequeteOrdreReseau Entete;
  if (ADonnees.size() < TypeEnteteRequeteOrdreReseau::TailleOctets) return false;
  Entete.LireOctets(ADonnees.data());
  if (Entete.NomClasse.EnChaine() != u"TNOTIFICATIONSRESEAU") return false;
  const std::string Login = "AUTHENTIFIANT";
  const TBytes Nom = ChaineFormatter(ANom);
  const auto PremierLogin = std::search(ADonnees.begin(), ADonnees.end(), Login.begin(), Login.end());
  if (PremierLogin == ADonnees.end()) return false;
  const auto SecondLogin = std::search(PremierLogin + 1, ADonnees.end(), Login.begin(), Login.end());
  return SecondLogin != ADonnees.end() && std::search(SecondLogin + 1, ADonnees.end(), Nom.begin(), Nom.end()) != ADonnees.end();
}

// A call's answer is the exception order (the call refused).
inline bool ReponseException(const TBytes& AReponse) {
  TypeEnteteReponseOrdreReseau Entete;
  if (AReponse.size() < TypeEnteteReponseOrdreReseau::TailleOctets) return false;
  Entete.LireOctets(AReponse.data());
  return Entete.NomClasse.EnChaine() == u"TORDREDECLENCHEREXCEPTION";
}

// An answer's bytes hold that text (ASCII), in UTF-8 or in UTF-16 (a refusal's message).
inline bool ReponseContient(const TBytes& AOctets, const std::string& ATexte) {
  std::string Large;
  for (char C : ATexte) Large += {C, '\0'};
  return std::search(AOctets.begin(), AOctets.end(), ATexte.begin(), ATexte.end()) != AOctets.end() ||
         std::search(AOctets.begin(), AOctets.end(), Large.begin(), Large.end()) != AOctets.end();
}

}  // namespace qv::essai
