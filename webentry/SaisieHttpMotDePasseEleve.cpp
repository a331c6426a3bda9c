/*
 * Sets a pupil's password at the request of his guardian, without asking for the old one. The
 * request is read first, then the guardian's standing is worked out, and the write depends on it.
 */
#include "webentry/SaisieHttpMotDePasseEleve.h"

#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpMotDePasseEleve::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, P.NoeudParametres, u"Eleve", true);
  String Nouveau;
  VerifierXml(FXmlDonnee->FUtilitaire->GetString(Nouveau, P.NoeudParametres, u"MotDePasseNouveau"));
  // The kind of user is tested before SontLies, which takes NumeroUtilisateur as a guardian's
  // number; the table is searched only when the cheaper tests have passed.
  const bool DuResponsable = (P.GenreEspace == Espace_Parent || P.GenreEspace == Mobile_Parent) &&
                             P.GenreUtilisateur == HttpRessource_Responsable && Eleve == P.NumeroMembre &&
                             FBaseXi->Table<TXiRelationEleveResponsable>()->SontLies(Eleve, P.NumeroUtilisateur);
  TypeMotDePasseCrypte Crypte;
  Crypte.SetValeurMajuscules(Nouveau);
  // The service is not called at all when the guardian's standing is missing.
  if (!DuResponsable ||
      !AppelGarde(&GetServiceEleve, [&](IServiceEleve& S) { S.ModifierMotDePasse(Eleve, Crypte.EnHexa(), true); }))
    Construire<TErreurSaisieHttp>(String(u"Modifier mot de passe eleve echec"))->Lever();
}

}  // namespace qv
