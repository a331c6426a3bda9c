#include "store/ExceptionsNet.h"

#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionAbandonUtilisateur)
QV_DEFINIR_EXCEPTION(EExceptionDeserializationNetDonnee)
QV_DEFINIR_EXCEPTION(EExceptionLectureStream)
QV_DEFINIR_EXCEPTION(EExceptionLectureFichier)
QV_DEFINIR_EXCEPTION(EExceptionFormatFichierInconnu)
QV_DEFINIR_EXCEPTION(EExceptionFichierManquant)
QV_DEFINIR_EXCEPTION(EExceptionLectureCommandesSurConversion)
QV_DEFINIR_EXCEPTION(EExceptionSerializationNetDonnee)
QV_DEFINIR_EXCEPTION(EExceptionEcritureFichier)
QV_DEFINIR_EXCEPTION(EExceptionEcritureFichierPhysique)
QV_DEFINIR_EXCEPTION(EExceptionEcritureCommande)
QV_DEFINIR_EXCEPTION(EExceptionSerialisationArticle)
QV_DEFINIR_EXCEPTION(EExceptionDeserialisationArticle)
QV_DEFINIR_EXCEPTION(EExceptionVerrouillageFichier)
QV_DEFINIR_EXCEPTION(EExceptionControlePostLecture)
QV_DEFINIR_EXCEPTION(EExceptionAbandonLecture)
QV_DEFINIR_EXCEPTION(EExceptionArretServeurNecessaire)

QV_DEFINIR_CLASSE(EExceptionNet, EResultat)
QV_DEFINIR_CLASSE(EExceptionAbandonUtilisateur, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionDeserializationNetDonnee, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionLectureStream, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionLectureFichier, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionFormatFichierInconnu, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionFichierManquant, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionLectureCommandesSurConversion, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionSerializationNetDonnee, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionEcritureFichier, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
QV_DEFINIR_CLASSE(EExceptionEcritureCommande, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionSerialisationArticle, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionDeserialisationArticle, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionVerrouillageFichier, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionControlePostLecture, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionAbandonLecture, EExceptionNet)
QV_DEFINIR_CLASSE(EExceptionArretServeurNecessaire, EExceptionNet)

TRef<IErreur> NouvelleErreur(const String& AMessage) { return TRef<IErreur>(Construire<TErreur>(true, AMessage)); }

void RegrouperErreur(const TRef<IErreur>& AElement, TRef<IErreur>& AGroupe, const String& ATitre) {
  if (AElement) AElement->RattacherA(AGroupe, ATitre);
}

TRef<IErreur> ErreurDeLException(const std::exception& AException) {
  if (const auto* E = dynamic_cast<const EResultat*>(&AException)) {
    if (TRef<IErreur> Erreur = Supports<IErreur>(const_cast<EResultat*>(E)->GetResultat())) return Erreur;
    return NouvelleErreur(E->Message());
  }
  if (const auto* E = dynamic_cast<const Exception*>(&AException)) return NouvelleErreur(E->Message());
  return NouvelleErreur(Utf8VersString(AException.what()));
}

EExceptionNet::EExceptionNet(const String& AMessage) : EResultat(TRef<IResultat>(NouvelleErreur(AMessage))) {}

EExceptionNet::EExceptionNet(const TRef<IErreur>& AErreur, const String& AMessageParDefaut)
    : EResultat(TRef<IResultat>(AErreur ? AErreur : NouvelleErreur(AMessageParDefaut))) {}

TRef<IErreur> EExceptionNet::GetErreur() { return Supports<IErreur>(GetResultat()); }

EExceptionAbandonLecture::EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, const TRef<IErreur>& AErreur)
    : EExceptionNet(TRef<IResultat>(AErreur)), FCause(ACause) {}

}  // namespace qv
