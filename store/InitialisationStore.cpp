#include "store/InitialisationStore.h"

#include "core/Instanciateur.h"
#include "store/CommandeModification.h"
#include "store/CommandeModificationArticle.h"
#include "store/ExceptionsNet.h"

namespace qv {

void InitialiserStore() {
  DeclarerMetaInfoClasse<EExceptionNet>();
  DeclarerMetaInfoClasse<EExceptionAbandonUtilisateur>();
  DeclarerMetaInfoClasse<EExceptionDeserializationNetDonnee>();
  DeclarerMetaInfoClasse<EExceptionLectureStream>();
  DeclarerMetaInfoClasse<EExceptionLectureFichier>();
  DeclarerMetaInfoClasse<EExceptionFormatFichierInconnu>();
  DeclarerMetaInfoClasse<EExceptionFichierManquant>();
  DeclarerMetaInfoClasse<EExceptionLectureCommandesSurConversion>();
  DeclarerMetaInfoClasse<EExceptionAbandonLecture>();
  DeclarerMetaInfoClasse<EExceptionSerializationNetDonnee>();
  DeclarerMetaInfoClasse<EExceptionEcritureFichier>();
  DeclarerMetaInfoClasse<EExceptionEcritureFichierPhysique>();
  DeclarerMetaInfoClasse<EExceptionEcritureCommande>();
  DeclarerMetaInfoClasse<EExceptionSerialisationArticle>();
  DeclarerMetaInfoClasse<EExceptionDeserialisationArticle>();
  DeclarerMetaInfoClasse<EExceptionVerrouillageFichier>();
  DeclarerMetaInfoClasse<EExceptionControlePostLecture>();
  DeclarerMetaInfoClasse<EExceptionArretServeurNecessaire>();
  DeclarerMetaInfoClasse<TCommandeModification>();
  TCommandeModificationArticle::Declarer();
}

}  // namespace qv
