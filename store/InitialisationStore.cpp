/*
 * Registers the meta-information of the store's exceptions, modification commands, notifications
 * and base results, then gives the parameters dictionary the function to call for an unknown name.
 * The calls run straight through in one pass. No state is kept here: the registrations and the
 * function pointer are held by the code that receives them.
 */
#include "store/InitialisationStore.h"

#include "core/objets/Instanciateur.h"
#include "store/CommandeModification.h"
#include "store/CommandeModificationArticle.h"
#include "store/CommandeModificationParametreBase.h"
#include "store/ExceptionsNet.h"
#include "store/NetDonneeParametresBase.h"
#include "store/NotificationsReseau.h"
#include "store/ResultatsNetXi.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

namespace {
// A typed getter of the parameters dictionary refuses an unknown name as a read error of the
// base files.
void LeverNomParametresInconnu(const String& AMessage) { throw EExceptionLectureFichier(AMessage); }
}  // namespace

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
  // This class, TNotificationsReseau and TCommandeModificationArticle are registered through a
  // static member of their own, the others through the template.
  TCommandeModification::DeclarerMetaInfoClasse();
  TNotificationsReseau::DeclarerMetaInfoClasse();
  DeclarerMetaInfoClasse<TResultatBaseArticleInexistant>();
  DeclarerMetaInfoClasse<TResultatBaseSuppressionImpossible>();
  DeclarerMetaInfoClasse<TResultatBaseCreationImpossible>();
  DeclarerMetaInfoClasse<TResultatBaseModificationImpossible>();
  DeclarerMetaInfoClasse<TResultatBaseArticleParDefaut>();
  TCommandeModificationArticle::Declarer();
  DeclarerMetaInfoClasse<TCommandeModificationParametreBase>();
  // The dictionary gets a plain function pointer, so its lookups can raise the store's exception
  // without naming it. Until this line has run, an unknown name is not reported as
  // EExceptionLectureFichier through this function.
  SetLeverNomParametresInconnu(&LeverNomParametresInconnu);
}

}  // namespace qv
