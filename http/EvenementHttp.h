// What the HTTP server reports to its journals: one event object per happening, passed to the
// journal manager and freed right after, and the interface of a journal that records them.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/Types.h"
#include "core/config/Journal.h"

namespace qv {

class TQvServeurHttp;
class TQvConnexionHttp;
class TReponseHttp;

enum TypeGenreEvenementHttp : Byte {
  GEH_Activation,
  GEH_ErreurActivation,
  GEH_Desativation,
  GEH_LigneEnteteLue,
  GEH_EnteteRequete,
  GEH_DonneesRequete,
  GEH_Reponse,
  GEH_LogICS
};

class TEvenementHttp {
 public:
  explicit TEvenementHttp(TypeGenreEvenementHttp AGenre) : FGenre(AGenre) {}
  virtual ~TEvenementHttp() = default;
  TypeGenreEvenementHttp Genre() const { return FGenre; }

 private:
  TypeGenreEvenementHttp FGenre;
};

class TEvenementServeur : public TEvenementHttp {
 public:
  TEvenementServeur(TypeGenreEvenementHttp AGenre, TQvServeurHttp* AServeur) : TEvenementHttp(AGenre), FServeur(AServeur) {}
  TQvServeurHttp* FServeur;
};

// The server has started listening.
class TActivationHttp : public TEvenementServeur {
 public:
  explicit TActivationHttp(TQvServeurHttp* AServeur) : TEvenementServeur(GEH_Activation, AServeur) {}
};

// Starting failed; FException is what was raised (and is raised again to the caller).
class TErreurActivationHttp : public TEvenementServeur {
 public:
  TErreurActivationHttp(TQvServeurHttp* AServeur, std::exception_ptr AException)
      : TEvenementServeur(GEH_ErreurActivation, AServeur), FException(std::move(AException)) {}
  std::exception_ptr FException;
};

class TDesactivationHttp : public TEvenementServeur {
 public:
  explicit TDesactivationHttp(TQvServeurHttp* AServeur) : TEvenementServeur(GEH_Desativation, AServeur) {}
};

class TEvenementConnexion : public TEvenementHttp {
 public:
  TEvenementConnexion(TypeGenreEvenementHttp AGenre, TQvConnexionHttp* AConnexion)
      : TEvenementHttp(AGenre), FConnexion(AConnexion) {}
  TQvConnexionHttp* FConnexion;
};

// The request line or one header line, as read.
class TLigneEnteteLue : public TEvenementConnexion {
 public:
  TLigneEnteteLue(TQvConnexionHttp* AConnexion, std::string ALigne)
      : TEvenementConnexion(GEH_LigneEnteteLue, AConnexion), FLigne(std::move(ALigne)) {}
  std::string FLigne;
};

// The whole header of a GET or POST request has been read (not raised for HEAD).
class TReceptionEnteteRequeteHttp : public TEvenementConnexion {
 public:
  explicit TReceptionEnteteRequeteHttp(TQvConnexionHttp* AConnexion) : TEvenementConnexion(GEH_EnteteRequete, AConnexion) {}
};

// The whole body of a POST has arrived; FPostedDataBuffer is the connection's DonneesRecues.
class TReceptionDonneesRequeteHttp : public TEvenementConnexion {
 public:
  TReceptionDonneesRequeteHttp(TQvConnexionHttp* AConnexion, const TBytes* APostedDataBuffer)
      : TEvenementConnexion(GEH_DonneesRequete, AConnexion), FPostedDataBuffer(APostedDataBuffer) {}
  const TBytes* FPostedDataBuffer;
};

// A response has been handed to the socket; FEntete is the header text sent.
class TEnvoiReponseHttp : public TEvenementConnexion {
 public:
  TEnvoiReponseHttp(TQvConnexionHttp* AConnexion, TReponseHttp* AReponse, std::string AEntete)
      : TEvenementConnexion(GEH_Reponse, AConnexion), FReponse(AReponse), FEntete(std::move(AEntete)) {}
  TReponseHttp* FReponse;
  std::string FEntete;
};

// A message of the server's socket layer (accepts, closes, errors, time-outs).
class TEvenementICS : public TEvenementHttp {
 public:
  explicit TEvenementICS(String AMessage) : TEvenementHttp(GEH_LogICS), FMessage(std::move(AMessage)) {}
  const String& GetMessage() const { return FMessage; }

 private:
  String FMessage;
};

struct IJournalHttp : virtual IActivationJournal {
  static constexpr TGUID IID = GUID("{64A374E5-E620-4B6B-B958-8AFAE98E29A1}");
  virtual Boolean EstConcernePar(const TEvenementHttp& AEvenement) = 0;
  virtual void Enregistrer(const TEvenementHttp& AEvenement) = 0;
};

// Forwards each event to the journals, in the order added: to each one active and concerned;
// what a journal raises is swallowed, the others still receive the event.
class TGestionnaireJournauxHttp {
 public:
  void AjouterJournal(const TRef<IJournalHttp>& AJournal) { FJournaux.push_back(AJournal); }
  void Vider() { FJournaux.clear(); }
  void EnregistrerPuisLibererEvenement(std::unique_ptr<TEvenementHttp> AEvenement);
  // Whether a journal is active: while none is, the server makes no event (nor its text).
  Boolean Ecoute() const;

 private:
  std::vector<TRef<IJournalHttp>> FJournaux;
};

}  // namespace qv
