// The maker's check that the server and its client programs hold the same data: each program
// saves an image of its in-memory base into the day's comparison folder, named after the base
// file, the machine and the kind, and the server may add an image of its base as read again
// from its files. The images are compared outside the program. Developer builds only: a
// released server never declares these orders.
//
// - TOrdreDemanderEnregistrementBaseClientEtServeur (request, after the order's own part: the
//   folder (string), then the file-image flag (Boolean)) is processed on the server, sent by an
//   administrator's connection logged in to change, or processed in place by the maker's menu.
//   The folder it carries is read and never used: the images go to DossierComparaisonBases().
// - TCommandeEnregistrerBaseClientEtServeur (command, after the order's own part: the base
//   number (4-byte integer), the folder (string), the kind (string)) saves base FNumeroBase of
//   the receiver's list as "<base>_<machine>_<kind>.SAV" in the folder, or in a new private
//   temporary folder when the folder cannot be made or written to. The kind is "MEMOIRE" or
//   "FICHIER", nothing else. One arriving from a connection is an administrator's or refused,
//   and saves into the day's comparison folder whatever folder it names.
#pragma once

#include "core/base/ResourceString.h"
#include "core/ordres/CommandeReseau.h"
#include "core/ordres/RequeteReseau.h"

namespace qv {

QV_RESOURCESTRING(SGenreImageBaseInconnu, u"Genre d'image de base inconnu : %s")
QV_RESOURCESTRING(SBaseAEnregistrerAbsente, u"Aucune base chargée au numéro %d")
QV_RESOURCESTRING(SAucunDossierPourImageBase, u"Aucun dossier pour l'image de la base")

inline constexpr const char16_t* CGenreImageMemoire = u"MEMOIRE";
inline constexpr const char16_t* CGenreImageFichier = u"FICHIER";
// The client kind whose interlocutor reaches the client programs, and the special
// authorisations with which the command is sent to them.
inline constexpr Integer CGenreClientsComparaison = 1;
inline constexpr Integer CAutorisationsComparaisonClients = 128;

// The data folder's "ComparaisonBases", and that folder's sub-folder of the day ("yyyy-mm-dd").
String RacineComparaisonBases();
String DossierComparaisonBases();
// "<base file name without folder and extension>_<machine>_<kind>.SAV".
String NomImageBase(const String& AFichierBase, const String& AMachine, const String& AGenre);

#define QV_PROPRIETES_TCommandeEnregistrerBaseClientEtServeur(P)
class TCommandeEnregistrerBaseClientEtServeur : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeEnregistrerBaseClientEtServeur, TCommandeReseau)
 public:
  explicit TCommandeEnregistrerBaseClientEtServeur(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  // A command of this program, processed here as it stands.
  TCommandeEnregistrerBaseClientEtServeur(const String& ADossier, Integer ANumeroBase,
                                          const TRef<IInterlocuteur>& AInterlocuteur, const String& AGenre);

  Integer FNumeroBase = 0;
  String FDossier;
  String FGenre;

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // Nil, or a TErreur with the message of what failed while the image was written.
  void Traiter(TRef<IResultat>& AResultat) override;
  // The machine named in the image's file: the local host name.
  virtual String NomMachine() const;

 private:
  bool FEnPlace = false;
};

#define QV_PROPRIETES_TOrdreDemanderEnregistrementBaseClientEtServeur(P)
class TOrdreDemanderEnregistrementBaseClientEtServeur : public TRequeteReseau {
  QV_SERIALIZABLE(TOrdreDemanderEnregistrementBaseClientEtServeur, TRequeteReseau)
 public:
  explicit TOrdreDemanderEnregistrementBaseClientEtServeur(bool ALiberationAutomatique)
      : TRequeteReseau(ALiberationAutomatique) {}
  // A request of this program; the folder is ADossier's sub-folder of the day.
  TOrdreDemanderEnregistrementBaseClientEtServeur(const String& ADossier, const TRef<IInterlocuteur>& AInterlocuteur,
                                                  bool AAvecImageFichier);

  String FDossier;
  Boolean FAvecImageFichier = false;

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // The in-memory images of the clients and of the server, then with the file image the
  // server's base as read again from its files; the commands' results are not looked at.
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  bool FEnPlace = false;
};

// Declares both classes so that they are made by name when they arrive.
void DeclarerOrdresVerificationBases();

// The maker's menu command: the request with the file image processed in place. Answers the
// day's comparison folder.
String SauvegarderBasesPourComparaison();

}  // namespace qv
