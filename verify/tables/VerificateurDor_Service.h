// The teaching services' verifier: the attachment and the grouping subject cleared, the subject,
// teacher, class and group deleting, then the checks of the service tree: the parent, the
// level/meta-subject relation, the co-teaching, the teachers of the parts, the sub-subject, the
// grading periods of the sub-services and the attachment.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

struct TypeService;

class TVerificateurService_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // IdentServicePere: the parent check covers it.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurService : public TVerificateurService_Base {
 public:
  using TVerificateurService_Base::TVerificateurService_Base;
  String NomClasse() const override { return u"TVerificateurService"; }
  // The inherited correctors, then the seven checks below in their order.
  void AjouterVerificateurs() override;
};

// The check classes of the services share the reading of a service and its display text.
class TVerificationArticleService : public TVerificationArticleDor {
 protected:
  bool LireService(Cardinal ANumero, TypeService& AService) const;
  String Libelle(Cardinal ANumero) const;
};

// A parent of the wrong kind (or, for a whole class or group subject service, not itself):
// the service is deleted through the services' service, after the links to it of the tests
// that are linked to other services too. One guard over the whole; nothing reported.
class TVerificateurServicePereDeService : public TVerificationArticleService {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A class's subject service whose level and meta-subject have no relation: the relation
// created through its service (unguarded), the service tested again once.
class TVerificateurExistenceRelationNiveauMetaMatiereDeService : public TVerificationArticleService {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  Cardinal FNiveau = 0;
  Cardinal FMetaMatiere = 0;
};

// A co-taught subject service whose sub-services miss its teacher, or are taught by one teacher
// at most: the sub-service of its teacher created, the responsible teacher set and co-teaching
// switched off, through the services (unguarded).
class TVerificateurCoEnseignementDeService : public TVerificationArticleService {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  TypeEnsembleCardinal FListeProfesseurs;
  bool FDisparitionProfesseurDuServicePere = false;
  bool FLeServiceResteEnCoEnseignement = true;
};

// A child of another teacher than the service's: a group service gives its children its teacher
// through the services' service, each write guarded; nothing reported.
class TVerificateurProfesseurServicesPartiesDeServiceEnGroupe : public TVerificationArticleService {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A sub-service whose subject is not its parent's: its sub-subject moved under the parent's
// subject (CorrigerSousMatiereDuSousService), a failure silent; nothing reported.
class TVerificateurMatiereMereDeSousService : public TVerificationArticleService {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A sub-service's grading period that the service above it (above the part, for a part's
// sub-service) lacks, or has inactive while the sub-service's is active: created or activated
// through the grading periods' service (unguarded), the service tested again once.
class TVerificateurPeriodeNotationDeSousService : public TVerificationArticleService {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  // The service whose grading periods the sub-service follows; 0 when none.
  Cardinal ServiceDeReference(Cardinal ANumero) const;
};

// An attachment where none may be (a sub-service, a whole class or group service) or to a
// service that is a group's or a sub-service: cleared.
class TVerificateurServiceDeRattachement : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

}  // namespace qv
