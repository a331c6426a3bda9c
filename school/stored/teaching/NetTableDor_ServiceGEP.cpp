/*
 * Converts the national services between their stored records and their form in memory, for the
 * current layout and two older ones that are read but not written here. Each conversion copies the
 * common fields first, then settles the group apart, because a flag in the record decides which of
 * two tables its ident belongs to. Reading and writing pass through a matching pair of helpers, so
 * both directions choose the table in the same way.
 */
#include "school/stored/teaching/NetTableDor_ServiceGEP.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"

namespace qv {

Cardinal NumeroGroupeOuDivisionGEP(const TNetXiDor& ATable, bool AGroupe, Cardinal AIdent, TRef<IErreur>& AErreur,
                                   Cardinal AIdentArticle) {
  // The field name handed over is IdentGroupe in both cases, since one stored field holds either
  // kind of ident.
  return AGroupe ? ATable.IdentVersNumero<TXiGroupeGEP>(AIdent, true, AErreur, u"IdentGroupe", AIdentArticle)
                 : ATable.IdentVersNumero<TXiDivisionGEP>(AIdent, true, AErreur, u"IdentGroupe", AIdentArticle);
}

Cardinal IdentGroupeOuDivisionGEP(const TNetXiDor& ATable, bool AGroupe, Cardinal ANumero, TRef<IErreur>& AErreur) {
  return AGroupe ? ATable.NumeroVersIdent<TXiGroupeGEP>(ANumero, true, AErreur)
                 : ATable.NumeroVersIdent<TXiDivisionGEP>(ANumero, true, AErreur);
}

namespace {

// The group, read last, in the table the record's flag names.
template <class TNet>
void LireGroupe(const TNetXiDor& ATable, const TNet& ANet, TypeServiceGEP& AXi, TRef<IErreur>& AErreur) {
  // The kind and the number come from the same flag and must stay together: number 12 as a group
  // and number 12 as a division are two different articles.
  AXi.GenreGroupe = ANet.TypeGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
  AXi.NumeroGroupe = NumeroGroupeOuDivisionGEP(ATable, ANet.TypeGroupe, ANet.IdentGroupe, AErreur, ANet.Ident);
}

}  // namespace

void TNetServiceGEP::ConvertirNetEnXi(const TypeNetServiceGEP& ANet, TypeServiceGEP& AXi, TRef<IErreur>& AErreur,
                                      Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  LireGroupe(*this, ANet, AXi, AErreur);
}

void TNetServiceGEP::ConvertirXiEnNet(const TypeServiceGEP& AXi, TypeNetServiceGEP& ANet, TRef<IErreur>& AErreur,
                                      Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // The flag is set before the ident because the next line reads it back to choose the table. A
  // kind other than EstUnGroupeGEP is written as a division.
  ANet.TypeGroupe = AXi.GenreGroupe == EstUnGroupeGEP;
  ANet.IdentGroupe = IdentGroupeOuDivisionGEP(*this, ANet.TypeGroupe, AXi.NumeroGroupe, AErreur);
}

void TNetServiceGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetServiceGEPKRTAvant1600& ANet, TypeServiceGEP& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The stored discipline is kept as read: the record keeps the imported discipline it names.
  const Cardinal Etablissement = IdentEtablissementBaseKRTAvant1600(GetConvertisseurs(), ANet.IdentEtablissement);
  // The lookup takes the translated ident, not the stored one, which belongs to another numbering.
  // It is required, and ANet.Ident tells which service an error concerns.
  AXi.NumeroEtablissement =
      IdentVersNumero<TXiEtablissementBase>(Etablissement, true, AErreur, u"IdentEtablissement", ANet.Ident);
  LireGroupe(*this, ANet, AXi, AErreur);
}

void TNetServiceGEPKRTAvantDorvan::ConvertirNetEnXi(const TypeNetServiceGEPKRTAvantDorvan& ANet, TypeServiceGEP& AXi,
                                                    TRef<IErreur>& AErreur, Integer) {
  // From 16 on, the establishment needs no translation, so the group is the one reference settled
  // by hand.
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  LireGroupe(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(SERVICEGEP, &TInstanciateurServiceGEP::Instancier)

}  // namespace qv
