// Set Properties: the dialog that belongs to the selected object's class.
#include "app/View.h"

void CStelvarionView::OnSetProperties() {}
