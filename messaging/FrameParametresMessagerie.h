// The frame that edits the SMTP server part of the settings, without its display: the values of
// its controls, loaded from the settings, read back and checked. The connection settings form
// (FicheParametresInternet.h) and the messaging profiles' form reuse it; the windows that show
// it come with the screens.
#pragma once

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "messaging/ParametresInternet.h"

namespace qv {

QV_RESOURCESTRING(SLibelleServeurSmtp, u"Courrier sortant (SMTP) :")
QV_RESOURCESTRING(SLibellePortSmtp, u"Numéro de port du courrier sortant (SMTP) :")
QV_RESOURCESTRING(SLibelleDelaiServeur, u"Délai d'attente du serveur :")
QV_RESOURCESTRING(SLibelleSecondes, u"%d secondes")
QV_RESOURCESTRING(SLibelleAuthentification, u"Mon serveur requiert une authentification")
QV_RESOURCESTRING(SLibelleNomCompte, u"Nom de compte :")
QV_RESOURCESTRING(SLibelleMotDePasse, u"Mot de passe :")
QV_RESOURCESTRING(SLibelleChiffrementTLS, u"Chiffrement de la communication avec TLS (SSL)")
QV_RESOURCESTRING(SChoixTLSImplicite, u"Communication chiffrée dès la connexion")
QV_RESOURCESTRING(SChoixStartTls, u"Communication chiffrée sur demande du serveur (commande STARTTLS)")
QV_RESOURCESTRING(SChoixNonChiffree, u"Communication non chiffrée")
QV_RESOURCESTRING(SServeurMessagerieObligatoire, u"Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie.")
QV_RESOURCESTRING(SCompteMessagerieObligatoire,
                  u"Vous devez spécifier un identifiant pour la connexion au serveur de messagerie.")

enum TypeChoixTLS : Byte { CTLS_Implicite, CTLS_StartTls, CTLS_NonChiffree };

// The fields that a failed check gives the focus to.
enum class TypeChampParametres : Byte {
  Aucun,
  Serveur,
  Port,
  Compte,
  NomExpediteur,
  AdresseExpediteur,
  AdresseDesCopies
};

struct TypeEchecValidation {
  TypeChampParametres Champ = TypeChampParametres::Aucun;
  String Message;
};

class TFrameParametresMessagerie {
 public:
  static constexpr Integer CDelaiMinimum = 10;  // seconds
  static constexpr Integer CDelaiMaximum = 60;
  static constexpr Integer CPortParDefaut = 25;

  // The server part of the settings into the controls.
  void Charger(const TypeParametresSmtp& AParametres);
  // The controls into the server part; a port that is not a number raises EConvertError.
  void Lire(TypeParametresSmtp& AParametres) const;
  // An empty port takes the default one; false with the field and message of the first check
  // that fails.
  bool Valider(TypeEchecValidation& AEchec);

  // The slider, kept within its bounds, and the label that follows it.
  void SetRegletteTimeout(Integer ASecondes);
  Integer RegletteTimeout() const { return FRegletteTimeout; }
  String LibelleDelai() const;
  void SetAuthentification(bool AAvec) { FAuthentification = AAvec; }
  bool Authentification() const { return FAuthentification; }
  // The account panel is enabled with the check box.
  bool PanneauCompteActif() const { return FAuthentification; }
  // The label of the TLS choice that is checked.
  String LibelleChoixTLS() const;

  String Serveur;
  String Port;
  String Compte;
  String MotDePasse;
  TypeChoixTLS ChoixTLS = CTLS_StartTls;

 private:
  Integer FRegletteTimeout = CDelaiMinimum;
  bool FAuthentification = false;
};

}  // namespace qv
