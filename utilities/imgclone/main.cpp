// IMGCLONE: copies a window of an image, one band or all, into a new image.
#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("=========== IMGCLONE ===========");
    screen().freeFormat("SET BAND NO. TO -1 TO COPY ALL BANDS");

    static RecordBuffer record;
    InputImage input(Unit{10});
    input.open(record);
    OutputImage output(Unit{11});
    output.create(shapeOf(input));

    while (input.readNext(record)) output.writeNext(record);

    input.close();
    output.close();
    stop();
}
