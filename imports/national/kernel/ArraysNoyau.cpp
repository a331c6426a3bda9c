/*
 * Defines the classes of the kernel's typed arrays and parameters, and how an article reference is
 * compared and traced. Comparer takes one of two paths: table address then index when it gets no
 * integer parameter, or the contents of the field which that parameter numbers. Both paths apply
 * AMode to the order they find.
 */
#include "imports/national/kernel/ArraysNoyau.h"

#include "core/base/Format.h"
#include "imports/national/kernel/Table.h"

namespace qv {

QV_DEFINIR_CLASSE(TArrayOfInteger, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfBooleen, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfInterface, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfReferenceArticle, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfInt64, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfReal, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfSingle, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfDateTime, TCustomArray)
QV_DEFINIR_CLASSE(TArrayOfDuree, TCustomArray)
QV_DEFINIR_CLASSE(TParametreReferenceArticle, TCustomParametre)
QV_DEFINIR_CLASSE(TParametreBooleenNoyau, TCustomParametre)

TRef<IMetaInfo> TMethodesReferenceArticle::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{D8E64716-26DA-4026-8782-E98DC167BD70}"), u"TypeReferenceArticle");
}

namespace {
// Compares instead of subtracting, so distant values cannot overflow: 3 against 7 gives -1 before
// the mode is applied.
TypeResultatComparaison ComparerEntiers(Int64 A, Int64 B, Integer AMode) {
  return SelonMode(A < B ? -1 : (B < A ? 1 : 0), AMode);
}
}  // namespace

TypeResultatComparaison TMethodesReferenceArticle::Comparer(const TypeReferenceArticle& AValeur1,
                                                            const TypeReferenceArticle& AValeur2, Integer AMode,
                                                            IInterface* AParam) {
  // A parameter of another class counts as no parameter.
  auto* Numero = AParam ? dynamic_cast<TParametreInteger*>(AParam->ObjetInterfacable()) : nullptr;
  if (!Numero) {
    // Addresses are compared as integers because the language leaves the order of unrelated
    // pointers unspecified. The order groups references by table but can differ from one run to
    // the next.
    const auto Table1 = reinterpret_cast<uintptr_t>(AValeur1.TableArticle);
    const auto Table2 = reinterpret_cast<uintptr_t>(AValeur2.TableArticle);
    if (Table1 != Table2) return SelonMode(Table1 < Table2 ? -1 : 1, AMode);
    return ComparerEntiers(AValeur1.IndiceArticle, AValeur2.IndiceArticle, AMode);
  }
  // By the referenced articles' values in field N of their tables; a reference without table,
  // or a table without that field, sorts first.
  const Integer N = Numero->GetValeur();
  // Nil covers a missing table as well as a field number outside 0 to NombreChamps() - 1.
  auto ChampDe = [N](const TypeReferenceArticle& R) -> TCustomChamp* {
    return R.TableArticle && N >= 0 && N < R.TableArticle->NombreChamps() ? R.TableArticle->GetChamp(N) : nullptr;
  };
  TCustomChamp* Champ1 = ChampDe(AValeur1);
  TCustomChamp* Champ2 = ChampDe(AValeur2);
  // The tests become 0 or 1: a missing first field against a present second compares 0 with 1 and
  // gives -1, and two missing fields are equal.
  if (!Champ1 || !Champ2) return ComparerEntiers(Champ1 != nullptr, Champ2 != nullptr, AMode);
  const TypeResultatComparaison R = Champ2->Comparer(Champ1, AValeur1.IndiceArticle, AValeur2.IndiceArticle, 0, nullptr);
  // The field was asked in mode 0, so the reversal happens once, here: -1 becomes 1 in mode 1.
  return AMode == 1 ? static_cast<TypeResultatComparaison>(-R) : R;
}

String TMethodesReferenceArticle::Tracer(const TypeReferenceArticle& AValeur, Boolean /*AComplet*/,
                                         TCustomTraceur* ATraceur) {
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Texte = Traceur->TracerDebutParagraphe(u"Donnee", u"TypeReferenceArticle");
  // The tracer may be the caller's or the shared default, so the indentation raised for the
  // attributes is put back before the paragraph is closed.
  Traceur->SetIndentation(Traceur->Indentation() + 1);
  Texte += Traceur->TracerAttribut(u"IndiceArticle", Format(u"%d", {AValeur.IndiceArticle}));
  Texte += Traceur->TracerAttribut(u"TableArticle", AValeur.TableArticle ? AValeur.TableArticle->NomClasseArticle()
                                                                           : String(u"NIL"));
  Traceur->SetIndentation(Traceur->Indentation() - 1);
  return Texte + Traceur->TracerFinParagraphe(u"Donnee");
}

}  // namespace qv
