// The exceptions of the store. Every one carries an error result (EResultat), so that the
// errors of successive steps, grouped under a titled error, reach whoever stops the operation.
#pragma once

#include "core/serial/Erreur.h"

namespace qv {

// Why reading a base was abandoned; the ordinals are fixed (1, 2, 6 and 7 are not used).
enum TypeCauseAbandonLecture : Byte {
  PasDErreur = 0,
  VersionUlterieure = 3,
  VersionTropAncienne = 4,
  BaseNonConsultable = 5,
  ResterSilencieux = 8,
  ErreurInconnue = 9,
  CommandeSurConversion = 10,
};

// Answered by the exception that stops the server, so that the transport recognises it.
struct IArretServeurNecessaire : virtual IInterface {
  static constexpr TGUID IID = GUID("{511D0675-E0BC-4961-9430-12E78C7B8C2E}");
};

class EExceptionNet : public EResultat {
  QV_CLASSE(EExceptionNet)
 public:
  [[noreturn]] void Lancer() const override { throw *this; }
  std::unique_ptr<::qv::Exception> Cloner() const override { return std::make_unique<EExceptionNet>(*this); }

  // Carries AResultat.
  explicit EExceptionNet(TRef<IResultat> AResultat) : EResultat(std::move(AResultat)) {}
  // Carries a new error with that message.
  explicit EExceptionNet(const String& AMessage);
  // Carries AErreur, or, when it is nil, a new error with AMessageParDefaut.
  EExceptionNet(const TRef<IErreur>& AErreur, const String& AMessageParDefaut);
  // The carried result as an error (nil when it is not one).
  TRef<IErreur> GetErreur();
};

#define QV_EXCEPTION_NET(ENom, EParent)    \
  class ENom : public EParent {            \
    QV_CLASSE(ENom)                        \
    QV_EXCEPTION_MEMBRES(ENom, EParent)    \
  };

QV_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet)
QV_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet)
QV_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet)
QV_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet)
QV_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet)
QV_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet)
QV_EXCEPTION_NET(EExceptionLectureCommandesSurConversion, EExceptionNet)
QV_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet)
QV_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet)
QV_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
QV_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet)
QV_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet)
QV_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet)
QV_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet)
QV_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet)

class EExceptionAbandonLecture : public EExceptionNet {
  QV_CLASSE(EExceptionAbandonLecture)
  QV_EXCEPTION_MEMBRES(EExceptionAbandonLecture, EExceptionNet)
 public:
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const TRef<IErreur>& AErreur);
  TypeCauseAbandonLecture Cause() const { return FCause; }

 private:
  TypeCauseAbandonLecture FCause = ErreurInconnue;
};

class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire {
  QV_CLASSE(EExceptionArretServeurNecessaire)
  QV_EXCEPTION_MEMBRES(EExceptionArretServeurNecessaire, EExceptionNet)
  QV_INTERFACES(EExceptionNet, IArretServeurNecessaire)
};

// A new error with that message.
TRef<IErreur> NouvelleErreur(const String& AMessage);
// Adds AElement (nothing when nil) under AGroupe, first made a new error titled ATitre when nil:
// how the store groups the errors of successive steps.
void RegrouperErreur(const TRef<IErreur>& AElement, TRef<IErreur>& AGroupe, const String& ATitre);
// The error of an exception: the one it carries, else a new error with its message.
TRef<IErreur> ErreurDeLException(const std::exception& AException);

// Called from a handler: the exception being handled ends a step. Its error (the one a store
// exception carries, else one made from the exception) joins AGroupe under ATitre, and an E
// carrying the group is raised instead.
template <class E>
[[noreturn]] void RelancerAvecGroupe(TRef<IErreur>& AGroupe, const String& ATitre) {
  try {
    throw;
  } catch (EExceptionNet& X) {
    RegrouperErreur(X.GetErreur(), AGroupe, ATitre);
  } catch (const std::exception& X) {
    RegrouperErreur(ErreurDeLException(X), AGroupe, ATitre);
  }
  throw E(TRef<IResultat>(AGroupe));
}

}  // namespace qv
