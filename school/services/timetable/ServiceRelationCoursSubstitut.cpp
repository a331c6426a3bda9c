// The substitution links' service: a link ties a normal course to a replacement, a
// cancelled-course marker or a supervision course on a non-empty set of the year's weeks. Every
// change of its weeks keeps the normal course's tags in step through the tag links' service.
#include "school/services/timetable/ServiceRelationCoursSubstitut.h"

#include "core/base/ResourceString.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "services/ExceptionsServices.h"

namespace qv {

QV_RESOURCESTRING(SRelationSubstitutMauvaisStatut, u"Relation cours-substitut créée avec mauvais status cours")

void TServiceRelationCoursSubstitut::Creer(Cardinal ANumeroCoursNormal, Cardinal ANumeroCoursSubstitut,
                                           const TypeDomaine& ADomaine, Cardinal& ANumeroCree) {
  auto* Cours = TableDeBase<TXiCours>(BaseXi());
  TXi_::VerifierArticle(Cours, ANumeroCoursNormal, false);
  TXi_::VerifierArticle(Cours, ANumeroCoursSubstitut, false);
  ANumeroCree = 0;
  const TypeDomaine Domaine = ADomaine * DomaineAnneeComplete;
  if (Domaine.EstVide()) throw EArgumentInvalide(String());
  const TypeStatutCours Substitut = Cours->Lire(ANumeroCoursSubstitut).StatutCours;
  if (Cours->Lire(ANumeroCoursNormal).StatutCours != EnseignementNormal ||
      (Substitut != EnseignementRemplacement && Substitut != EnseignementAnnule && Substitut != EnseignementPermanence))
    throw EArgumentInvalide(Texte(SRelationSubstitutMauvaisStatut));
  TypeRelationCoursSubstitut R;
  FTable->InitialiserContenu(R);
  R.NumeroCoursNormal = ANumeroCoursNormal;
  R.NumeroCoursSubstitut = ANumeroCoursSubstitut;
  R.Domaine = Domaine;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationCoursSubstitut::ModifierDomaine(Cardinal ANumeroRelationCoursSubstitut,
                                                     const TypeDomaine& ADomaineEnleve,
                                                     const TypeDomaine& ADomaineAjoute) {
  TXi_::VerifierArticle(FTable, ANumeroRelationCoursSubstitut, false);
  TypeRelationCoursSubstitut R = FTable->Lire(ANumeroRelationCoursSubstitut);
  const TypeDomaine Nouveau = (R.Domaine - ADomaineEnleve) + ADomaineAjoute;
  const TRef<IServiceRelationCoursEtiquette> Etiquettes = GetServiceRelationCoursEtiquette(ListeProxies());
  DansTransaction(this, [&] {
    if (!Nouveau.EstVide()) {
      // The link written first: the added weeks are then the normal course's unavailable weeks,
      // on which alone it may be tagged.
      const TypeDomaine Ancien = R.Domaine;
      R.Domaine = Nouveau;
      FTable->Modifier(ANumeroRelationCoursSubstitut, R);
      Etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(R.NumeroCoursNormal, Ancien, Nouveau);
    } else {
      FTable->Supprimer(ANumeroRelationCoursSubstitut);
    }
    Etiquettes->SupprimerSiCoursNonAnnule(R.NumeroCoursNormal, ADomaineEnleve.Semaines());
  });
}

void TServiceRelationCoursSubstitut::Supprimer(Cardinal ANumeroRelationCoursSubstitut) {
  TXi_::VerifierArticle(FTable, ANumeroRelationCoursSubstitut, false);
  const TypeRelationCoursSubstitut R = FTable->Lire(ANumeroRelationCoursSubstitut);
  FTable->Supprimer(ANumeroRelationCoursSubstitut);
  GetServiceRelationCoursEtiquette(ListeProxies())->SupprimerSiCoursNonAnnule(R.NumeroCoursNormal, R.Domaine.Semaines());
}

QV_SERVICE_LOCAL(TServiceRelationCoursSubstitut)

}  // namespace qv
