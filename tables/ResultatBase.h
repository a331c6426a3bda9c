// The partial results of the services' operations on arrays of records: one class per kind of
// operation, differing only by their message.
#pragma once

#include "tables/ResultatOperationTableau.h"

namespace qv {

QV_RESOURCESTRING(SErreursCreationTableau, u"Erreur(s) lors de la création d'un tableau d'articles")
QV_RESOURCESTRING(SErreursModificationTableau, u"Erreur(s) lors de la modification d'un tableau d'articles")
QV_RESOURCESTRING(SErreursSuppressionTableau, u"Erreur(s) lors de la suppression d'un tableau d'articles")

class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau {
  QV_CLASSE(TResultatBaseCreationTableauPartielle)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  String GetMessage() override { return Texte(SErreursCreationTableau); }
};

class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau {
  QV_CLASSE(TResultatBaseModificationTableauPartielle)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  String GetMessage() override { return Texte(SErreursModificationTableau); }
};

class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau {
  QV_CLASSE(TResultatBaseSuppressionTableauPartielle)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  String GetMessage() override { return Texte(SErreursSuppressionTableau); }
};

// Each creates its partial result, with AAccepterArticlesAbsents as the way numbers of missing
// records are written (0 when true).
TRef<IEditionResultatOperationTableau> CreerResultatBaseCreationTableauPartielle(bool AAccepterArticlesAbsents);
TRef<IEditionResultatOperationTableau> CreerResultatBaseModificationTableauPartielle(bool AAccepterArticlesAbsents);
TRef<IEditionResultatOperationTableau> CreerResultatBaseSuppressionTableauPartielle(bool AAccepterArticlesAbsents);

// Declares the serialisable classes of the table layer (after the core's), so that they can be
// read before any stream arrives.
void DeclarerResultatsOperationTableau();

}  // namespace qv
