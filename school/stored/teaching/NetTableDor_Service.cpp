#include "school/stored/teaching/NetTableDor_Service.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

QV_RESOURCESTRING(SServiceCoEnseignementIncomplet,
                  u"%s - IDENT = %d : service père ou matière inexistant, service non issu de co-enseignement")

namespace {

// Every layout's fields into the service: those of the same name copied (the super-subject and
// the teacher among them), then the class, required only without a group, the group, required
// only without a class, and the subject, a sub-subject for a sub-subject's service: the
// references in the order super-subject, teacher, class, group, subject.
template <class TNet>
void LireService(const TNetXiDor& T, const TNet& N, TypeService& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  X.GenreService = N.EstService ? GS_Matiere : GS_SousMatiere;
  // Only the teacher edition's bases below 11 store the visibility.
  if constexpr (!requires { N.Visible; }) X.Visible = true;
  X.NumeroClasse = T.IdentVersNumero<TXiClasse>(N.IdentClasse, N.IdentGroupe == 0, E, u"IdentClasse", N.Ident);
  X.NumeroGroupe = T.IdentVersNumero<TXiGroupe>(N.IdentGroupe, N.IdentClasse == 0, E, u"IdentGroupe", N.Ident);
  X.NumeroMatiere = N.EstService ? T.IdentVersNumero<TXiMatiere>(N.IdentMatiere, true, E, u"IdentMatiere", N.Ident)
                                 : T.IdentVersNumero<TXiSousMatiere>(N.IdentMatiere, true, E, u"IdentMatiere", N.Ident);
}

// This product's older layouts: EstIssuDeCoEnseignement from the services already in the table,
// without error (a father read later is found once the whole table is read, when
// CalculerIssusDeCoEnseignement computes it again and reports what is missing).
template <class TNet>
void ConvertirServiceAncien(TNetXiDor& T, const TNet& N, TypeService& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == cGenreSuppression) return;
  LireService(T, N, X, E);
  TRef<IErreur> Ignoree;
  X.EstIssuDeCoEnseignement = EstIssuDeCoEnseignementCalcule(T, X, Ignoree);
}

// The label of a service's subject: a subject's for a subject's service, else a sub-subject's;
// false when there is none.
bool LibelleMatiereDeService(const TNetXiDor& T, const TypeService& S, String& ALibelle) {
  if (S.GenreService == GS_Matiere) {
    const TXiMatiere* Matieres = T.TableDeBase<TXiMatiere>();
    if (!Matieres || S.NumeroMatiere == 0 || !Matieres->ArticleExiste(S.NumeroMatiere)) return false;
    ALibelle = Matieres->Lire(S.NumeroMatiere).Libelle;
    return true;
  }
  const TXiSousMatiere* SousMatieres = T.TableDeBase<TXiSousMatiere>();
  if (!SousMatieres || S.NumeroMatiere == 0 || !SousMatieres->ArticleExiste(S.NumeroMatiere)) return false;
  ALibelle = SousMatieres->Lire(S.NumeroMatiere).Libelle;
  return true;
}

}  // namespace

bool EstIssuDeCoEnseignementCalcule(TNetXiDor& ATable, const TypeService& AService, TRef<IErreur>& AErreur) {
  if (AService.GenreService == GS_Matiere) return false;
  const auto* Services = dynamic_cast<const TXiService*>(ATable.GetTable());
  const Cardinal NumeroPere = Services && AService.IdentServicePere != 0 ? Services->NumeroDeIdent(AService.IdentServicePere) : 0;
  String LibelleSousMatiere, LibellePere;
  bool Complet = NumeroPere != 0;
  if (Complet && !Services->Lire(NumeroPere).EstEnCoEnseignement) return false;
  // The father's subject by the father's kind: a sub-subject's service is no subject's.
  Complet = Complet && LibelleMatiereDeService(ATable, AService, LibelleSousMatiere) &&
            LibelleMatiereDeService(ATable, Services->Lire(NumeroPere), LibellePere);
  if (!Complet) {
    ATable.AjouterErreurDeserialisation(
        AErreur, Texte(SServiceCoEnseignementIncomplet, {String(TXiService::Classe().NomClasse()), AService.Ident}));
    return false;
  }
  return LibelleSousMatiere == LibellePere;
}

// Once this product's older services are all read: each sub-subject's service whose father is
// co-taught and labelled alike becomes one from co-teaching, written straight to the table (no
// command); each service whose father or subjects are missing is one error.
void CalculerIssusDeCoEnseignement(TNetXiDor& ATable, TRef<IErreur>& AErreur) {
  auto* Services = dynamic_cast<TXiService*>(ATable.GetTable());
  if (!Services) return;
  TRef<IErreur> Erreurs;
  for (const Cardinal N : Services->ListeNumeros()) {
    TypeService S = Services->Lire(N);
    const bool Issu = EstIssuDeCoEnseignementCalcule(ATable, S, Erreurs);
    if (Issu == S.EstIssuDeCoEnseignement) continue;
    S.EstIssuDeCoEnseignement = Issu;
    Services->ModifierArticleSansControle(N, S);
  }
  if (!Erreurs) return;
  if (AErreur)
    AErreur->AjouterResultat(Erreurs.get());
  else
    AErreur = Erreurs;
}

QV_CONVERSIONS_Service

void TNetService::ConvertirNetEnXi(const TypeNetService& ANet, TypeService& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == cGenreSuppression) return;
  LireService(*this, ANet, AXi, AErreur);
}

void TNetService::ConvertirXiEnNet(const TypeService& AXi, TypeNetService& ANet, TRef<IErreur>& AErreur, Cardinal,
                                   Integer AFlag) {
  if (AFlag == cGenreSuppression) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.EstService = AXi.GenreService == GS_Matiere;
  ANet.IdentClasse = NumeroVersIdent<TXiClasse>(AXi.NumeroClasse, AXi.NumeroGroupe == 0, AErreur);
  ANet.IdentGroupe = NumeroVersIdent<TXiGroupe>(AXi.NumeroGroupe, AXi.NumeroClasse == 0, AErreur);
  ANet.IdentMatiere = AXi.GenreService == GS_Matiere ? NumeroVersIdent<TXiMatiere>(AXi.NumeroMatiere, true, AErreur)
                                                     : NumeroVersIdent<TXiSousMatiere>(AXi.NumeroMatiere, true, AErreur);
  ANet.IdentRelationMatiereMEFGEP = 0;
}

QV_INSTANCIATEUR_NET_DOR(SERVICE, &TInstanciateurService::Instancier)

}  // namespace qv
